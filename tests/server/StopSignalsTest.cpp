// The server's stop signals: the handler hands each signal to the event loop
// through a pipe. A burst of signals that nobody reads yet must neither block
// the handler nor change errno under the code it interrupted, and the first
// signal still reaches the event loop afterwards.
#include "StopSignals.h"

#include <QTest>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <future>
#include <memory>
#include <thread>

#include <pthread.h>

#include <gtest/gtest.h>

using namespace brickvault::server;

namespace {

// More signals than a pipe or socket buffer holds bytes.
constexpr int kBurst = 100000;

// A value no system call in the handler would leave behind.
constexpr int kMarkedErrno = ENOTDIR;

struct BurstResult {
    int delivered = 0;
    int errnoChanged = 0;
};

TEST(StopSignals, BurstOfSignalsNeitherBlocksTheHandlerNorChangesErrno)
{
    // A blocked handler is woken by closing the pipe; the write then fails
    // with EPIPE rather than ending the test program.
    struct sigaction oldPipe = {};
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &oldPipe);

    auto stopSignals = std::make_unique<StopSignals>();
    std::atomic<bool> stop = false;
    // The signals go to a thread of their own, so that a handler that
    // blocks leaves this thread free to notice it. No event is processed
    // meanwhile: nothing reads the pipe during the burst.
    std::packaged_task<BurstResult()> burst([&stop] {
        BurstResult result;
        for (int i = 0; i < kBurst && !stop; ++i) {
            errno = kMarkedErrno;
            if (pthread_kill(pthread_self(), SIGTERM) != 0)
                break;
            if (errno != kMarkedErrno)
                ++result.errnoChanged;
            ++result.delivered;
        }
        return result;
    });
    std::future<BurstResult> done = burst.get_future();
    std::thread sender(std::move(burst));

    const bool finished = done.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    if (!finished) {
        stop = true;
        stopSignals.reset(); // closes the pipe, which wakes the handler
    }
    sender.join();
    sigaction(SIGPIPE, &oldPipe, nullptr);
    ASSERT_TRUE(finished) << "the signal handler blocked on a full pipe";

    const BurstResult result = done.get();
    EXPECT_EQ(result.delivered, kBurst);
    EXPECT_EQ(result.errnoChanged, 0) << "the handler changed errno";

    // The event loop still takes the first signal from the pipe.
    EXPECT_TRUE(QTest::qWaitFor([&] { return stopSignals->received() != 0; }, 10000));
    EXPECT_EQ(stopSignals->received(), SIGTERM);
}

} // namespace
