#include "WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace brickvault {
namespace {

QRect AvailableScreenArea(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Moves `frame` the least distance that puts it inside `screen`; a frame
// larger than the screen keeps its top-left corner (and so its title bar) on it.
QRect KeptOnScreen(QRect frame, const QRect& screen)
{
    if (screen.isEmpty())
        return frame;
    frame.moveRight(std::min(frame.right(), screen.right()));
    frame.moveBottom(std::min(frame.bottom(), screen.bottom()));
    frame.moveLeft(std::max(frame.left(), screen.left()));
    frame.moveTop(std::max(frame.top(), screen.top()));
    return frame;
}

void Place(QWidget& window, const QRect& area, const QMargins& margins)
{
    QRect frame(QPoint(0, 0), window.size().grownBy(margins));
    frame.moveCenter(area.center());
    frame = KeptOnScreen(frame, AvailableScreenArea(window));
    window.setGeometry(QRect(frame.topLeft() + QPoint(margins.left(), margins.top()), window.size()));
}

// Watches a window placed by a guessed frame until the window system has
// framed it, and centres it again by the real frame if the guess was wrong.
// The frame can come long after the window first shows: a window manager
// that starts after the program (a desktop session starting both at once)
// takes on windows already on the screen. So while the window has no frame
// yet, each exposure, move or resize looks again.
class RecentreWhenFramed : public QObject {
public:
    static constexpr const char* kName = "RecentreWhenFramed";

    RecentreWhenFramed(QWidget& window, std::function<QRect()> area, QMargins guess)
        : QObject(window.windowHandle()), window_(&window), area_(std::move(area)), guess_(guess)
    {
        setObjectName(QLatin1String(kName));
        window.windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Expose && type != QEvent::Move && type != QEvent::Resize)
            return false;
        if (!window_ || !window_->isVisible() || !window_->windowHandle()->isExposed())
            return false;
        const QMargins real = window_->windowHandle()->frameMargins();
        if (real.isNull())
            return false; // not framed (yet)
        watched->removeEventFilter(this);
        if (real != guess_)
            Place(*window_, area_(), real);
        deleteLater();
        return false;
    }

private:
    QPointer<QWidget> window_;
    std::function<QRect()> area_;
    QMargins guess_;
};

} // namespace

QMargins FrameMargins(const QWidget& window)
{
    if (const QWindow* own = window.windowHandle()) {
        const QMargins margins = own->frameMargins();
        if (!margins.isNull())
            return margins;
    }
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == &window || !other->isVisible() || !other->windowHandle())
            continue;
        const QMargins margins = other->windowHandle()->frameMargins();
        if (!margins.isNull())
            return margins;
    }
    return {};
}

void CentreFrameOver(QWidget& window, const std::function<QRect()>& area)
{
    const QMargins guess = FrameMargins(window);
    Place(window, area(), guess);
    QWindow* handle = window.windowHandle();
    if (!handle)
        return;
    // This placement replaces any earlier one still waiting for the frame.
    delete handle->findChild<QObject*>(QLatin1String(RecentreWhenFramed::kName), Qt::FindDirectChildrenOnly);
    // A window not yet framed by the window system is checked again when it is.
    if (!handle->isExposed())
        new RecentreWhenFramed(window, area, guess);
}

void CentreFrameOnScreen(QWidget& window)
{
    CentreFrameOver(window, [&window] { return AvailableScreenArea(window); });
}

} // namespace brickvault
