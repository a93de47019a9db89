#pragma once
// Centring top-level windows by their frames, title bar and borders
// included, as the player sees them.

#include <QRect>
#include <QWidget>

#include <functional>

namespace brickvault {

// The frame's width on each side of the window's client area. Until the
// window system has framed this window, the frame of another window of the
// program that is on screen is the best guess; with none, no frame.
QMargins FrameMargins(const QWidget& window);

// Places the window so that its frame is centred over the rectangle `area`
// gives, kept inside the screen's available area. Should the frame the
// window system then puts on differ from the guess, the window is centred
// once more by its real frame as soon as it has one: when it shows, or
// later, when a window manager that starts after it frames it.
void CentreFrameOver(QWidget& window, const std::function<QRect()>& area);

// The same over the available area of the screen.
void CentreFrameOnScreen(QWidget& window);

} // namespace brickvault
