#include "QuitOnSignals.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace brickvault {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe from the signal handler to the event loop: [0] is read by the
// loop, [1] written by the handler.
int signalPipe[2] = {-1, -1};

void WriteSignalToPipe(int signal)
{
    const int savedErrno = errno; // the handler may interrupt any code
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

// How often the quit looks for a window to close, and how many looks one
// window may take to go before the quit goes ahead without it.
constexpr int kCloseStepMs = 10;
constexpr int kStepsBeforeGivingUp = 300;

// Queued, so that a signal during start-up, before the main event loop
// runs, is not lost: the quit then happens as soon as that loop starts.
void QuitWhenTheLoopRuns()
{
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

} // namespace

QuitOnSignals::QuitOnSignals(QObject* parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    // A burst of signals must never block the handler.
    ::fcntl(signalPipe[1], F_SETFL, ::fcntl(signalPipe[1], F_GETFL) | O_NONBLOCK);
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitOnSignals::SignalArrived);

    closing_ = new QTimer(this);
    closing_->setInterval(kCloseStepMs);
    connect(closing_, &QTimer::timeout, this, &QuitOnSignals::CloseNextWindow);

    struct sigaction action {};
    action.sa_handler = WriteSignalToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

QuitOnSignals::~QuitOnSignals()
{
    if (!notifier_)
        return;
    for (int signal : kSignals)
        ::signal(signal, SIG_DFL);
    delete notifier_;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void QuitOnSignals::SignalArrived()
{
    char bytes[64];
    [[maybe_unused]] const ssize_t got = ::read(signalPipe[0], bytes, sizeof bytes);
    if (closing_->isActive())
        return; // already quitting
    stepsOnSameWindow_ = 0;
    lastWindow_ = nullptr;
    CloseNextWindow();
    closing_->start();
}

// One step of the quit. Each dialog runs its own nested event loop, so the
// dialogs are closed one at a time, innermost first, each step running in
// whatever loop is current; the application quits once none is left.
void QuitOnSignals::CloseNextWindow()
{
    if (beforeClosing_)
        beforeClosing_();
    QWidget* window = QApplication::activePopupWidget();
    if (!window)
        window = QApplication::activeModalWidget();
    if (!window) {
        closing_->stop();
        QuitWhenTheLoopRuns();
        return;
    }
    stepsOnSameWindow_ = window == lastWindow_ ? stepsOnSameWindow_ + 1 : 0;
    lastWindow_ = window;
    if (stepsOnSameWindow_ >= kStepsBeforeGivingUp) {
        // A window that refuses to close must not keep the program alive.
        closing_->stop();
        QuitWhenTheLoopRuns();
        return;
    }
    window->close();
}

} // namespace brickvault
