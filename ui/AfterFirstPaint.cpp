/*
 * RunAfterFirstPaint creates a watcher that is a child of the window, so the watcher and its
 * timers die with the window. The event filter sees the first Paint and queues Run, and the
 * fallback timer can also call Run.
 */
#include "AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>

#include <utility>

namespace brickvault {

namespace {

class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget* window, std::function<void()> action, int fallbackMs)
        : QObject(window), action_(std::move(action))
    {
        window->installEventFilter(this);
        if (fallbackMs != kNoFallback)
            QTimer::singleShot(fallbackMs, this, [this] { Run(); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Queued, so the paint itself finishes first.
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, this, [this] { Run(); });
        // Returning false lets the paint still reach the window.
        return false;
    }

private:
    void Run()
    {
        if (!action_)
            return;
        // exchange empties action_ before the call, so later paints or the fallback timer reach
        // Run with nothing left and return.
        std::exchange(action_, nullptr)();
        deleteLater();
    }

    std::function<void()> action_;
};

} // namespace

void RunAfterFirstPaint(QWidget* window, std::function<void()> action, int fallbackMs)
{
    new FirstPaintWatcher(window, std::move(action), fallbackMs);
}

} // namespace brickvault
