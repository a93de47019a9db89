#pragma once
// Runs an action once a window has painted for the first time, for work that
// should not compete with building and showing it.

#include <QWidget>

#include <functional>

namespace brickvault {

// A fallback time that never comes: the action waits for the paint alone.
inline constexpr int kNoFallback = -1;

// The action runs from the event loop once window's first paint has been
// handled, or after fallbackMs if no paint comes (a window that starts
// hidden or minimised); exactly once either way, and not at all if the
// window is destroyed first.
void RunAfterFirstPaint(QWidget* window, std::function<void()> action, int fallbackMs = 1000);

} // namespace brickvault
