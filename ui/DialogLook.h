#pragma once
// The look shared by the dialogs.

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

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

// Places a window in the middle of the screen; a position set this way
// also keeps a dialog from being centred over its parent instead.
inline void CentreOnScreen(QWidget& window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                               screen->availableGeometry()));
}

} // namespace brickvault
