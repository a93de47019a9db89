#include "SignalPipe.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace brickvault {
namespace {

// The end of the pipe the handler writes to, -1 while no SignalPipe is
// installed. A signal can be handled on any thread, hence atomic.
std::atomic<int> g_writeEnd{-1};
// Whether a SignalPipe holds the handlers.
std::atomic<bool> g_installed{false};

// Runs between any two instructions of the interrupted code, so it leaves
// errno as it found it. The pipe does not block: when a burst of signals
// has filled it, the bytes already in it are enough for the event loop,
// and the write fails instead of hanging the process inside the handler.
void WriteNumberToPipe(int number)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(g_writeEnd.load(), &byte, 1);
    errno = savedErrno;
}

} // namespace

SignalPipe::SignalPipe(std::initializer_list<int> numbers, std::function<void(int)> arrived)
    : numbers_(numbers), arrived_(std::move(arrived))
{
    if (g_installed.exchange(true))
        return;
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0) {
        g_installed = false;
        return;
    }
    readEnd_ = ends[0];
    g_writeEnd = ends[1];
    notifier_ = std::make_unique<QSocketNotifier>(readEnd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { ReadPipe(); });

    struct sigaction action {};
    action.sa_handler = WriteNumberToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : numbers_)
        ::sigaction(number, &action, nullptr);
}

SignalPipe::~SignalPipe()
{
    if (!notifier_)
        return;
    for (int number : numbers_)
        ::signal(number, SIG_DFL);
    notifier_.reset();
    ::close(readEnd_);
    ::close(g_writeEnd.exchange(-1));
    g_installed = false;
}

// One read per wake-up: whatever else a burst left in the pipe wakes the
// notifier again.
void SignalPipe::ReadPipe()
{
    unsigned char bytes[64];
    ssize_t got = 0;
    do
        got = ::read(readEnd_, bytes, sizeof bytes);
    while (got < 0 && errno == EINTR);
    if (got > 0 && arrived_)
        arrived_(bytes[0]);
}

} // namespace brickvault
