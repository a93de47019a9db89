// The self-pipe: a signal raised anywhere reaches the callback in the event
// loop with its number; one SignalPipe holds the handlers at a time, and
// its end gives the signals their default action back.
#include "SignalPipe.h"

#include <QTest>

#include <csignal>
#include <vector>

#include <gtest/gtest.h>

namespace {

using brickvault::SignalPipe;

bool HasDefaultAction(int number)
{
    struct sigaction current {};
    sigaction(number, nullptr, &current);
    return current.sa_handler == SIG_DFL;
}

TEST(SignalPipe, EachSignalReachesTheEventLoopWithItsNumber)
{
    std::vector<int> arrived;
    SignalPipe pipe({SIGUSR1, SIGUSR2}, [&arrived](int number) { arrived.push_back(number); });
    ASSERT_TRUE(pipe.Installed());
    for (int number : {SIGUSR2, SIGUSR1}) {
        const std::size_t before = arrived.size();
        ASSERT_EQ(::raise(number), 0);
        // The handler only wrote to the pipe; the callback waits for the loop.
        EXPECT_EQ(arrived.size(), before);
        ASSERT_TRUE(QTest::qWaitFor([&] { return arrived.size() > before; }, 5000));
        EXPECT_EQ(arrived.back(), number);
    }
}

TEST(SignalPipe, OneHoldsTheHandlersAtATimeAndGivesThemBack)
{
    {
        SignalPipe first({SIGUSR1}, [](int) {});
        ASSERT_TRUE(first.Installed());
        EXPECT_FALSE(HasDefaultAction(SIGUSR1));
        SignalPipe second({SIGUSR2}, [](int) {});
        EXPECT_FALSE(second.Installed());
        EXPECT_TRUE(HasDefaultAction(SIGUSR2));
    }
    EXPECT_TRUE(HasDefaultAction(SIGUSR1));
    SignalPipe again({SIGUSR1}, [](int) {});
    EXPECT_TRUE(again.Installed());
}

} // namespace
