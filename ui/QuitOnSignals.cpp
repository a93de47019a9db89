#include "QuitOnSignals.h"

#include "SignalPipe.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <csignal>

namespace brickvault {
namespace {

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

QuitOnSignals::QuitOnSignals(QObject* parent)
    : QObject(parent),
      signalPipe_(std::make_unique<SignalPipe>(std::initializer_list<int>{SIGTERM, SIGINT, SIGHUP},
                                               [this](int) { SignalArrived(); }))
{
    closing_ = new QTimer(this);
    closing_->setInterval(kCloseStepMs);
    connect(closing_, &QTimer::timeout, this, &QuitOnSignals::CloseNextWindow);
}

QuitOnSignals::~QuitOnSignals() = default;

bool QuitOnSignals::Installed() const
{
    return signalPipe_->Installed();
}

void QuitOnSignals::SignalArrived()
{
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
