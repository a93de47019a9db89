#include "LinkLabel.h"

#include "DialogLook.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QUrl>

namespace brickvault {
namespace {

// The busy cursor for the whole application while an address is handed over;
// restored however the hand-over ends.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

LinkLabel::Opener LinkLabel::OpenAddress = &LinkLabel::OpenWithDesktop;

LinkLabel::LinkLabel(const QString& caption, const QString& address, QWidget* parent)
    : QLabel(caption, parent), address_(address)
{
    QFont font = brickvault::DialogFont();
    font.setUnderline(true);
    setFont(font);
    SetTextColor(linkColor_);
    setCursor(Qt::PointingHandCursor);
    // Not even the parent gets to show a menu for a right click here.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void LinkLabel::showEvent(QShowEvent* event)
{
    if (!sized_) {
        sized_ = true;
        adjustSize();
    }
    QLabel::showEvent(event);
}

void LinkLabel::OpenWithDesktop(const QString& address)
{
    // Qt cannot ask for a maximized browser window; the browser decides.
    QDesktopServices::openUrl(QUrl(address));
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    // Every button is taken here so that nothing reaches the dialog; only the
    // left one marks the label.
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    update();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // The press grabbed the mouse, so the release comes here even when the
    // pointer has left the label; a release outside opens nothing.
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    BusyCursor busy;
    SetTextColor(linkColor_);
    pressed_ = false;
    repaint();
    const bool pointerInside = rect().contains(event->position().toPoint());
    if (!address_.isEmpty() && pointerInside && OpenAddress)
        OpenAddress(address_);
}

void LinkLabel::SetTextColor(const QColor& colour)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
}

} // namespace brickvault
