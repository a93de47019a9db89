#pragma once
// Whether the texts of a window fit it as the player sees it: each label,
// button and check box shows its whole text (nothing clipped, elided or cut
// off below), inside its parent and inside the frame it starts in, without
// running into another control; each menu bar title is on the bar.

#include <QStringList>

class QMenuBar;
class QWidget;

namespace brickvault::testing {

// What does not fit in `window` (shown, so that it is laid out), one line
// each, naming the text.
QStringList TextsThatDoNotFit(QWidget* window);

// The same for a menu bar: every title visible on the bar, none moved into
// the overflow button.
QStringList MenuTitlesThatDoNotFit(QMenuBar* bar);

} // namespace brickvault::testing
