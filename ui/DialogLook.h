#pragma once
// The look shared by the dialogs.

#include <QFont>

namespace brickvault {

// "MS Sans Serif" at 8 points (11 pixels); the desktop's sans serif stands in
// where that face is missing.
inline QFont DialogFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

} // namespace brickvault
