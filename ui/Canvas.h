#pragma once
// The two ways anything is drawn: copying a rectangle of one bitmap onto
// another, and writing text. Rectangles are QRect(left, top, width, height).

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

namespace brickvault {

// Copies src's srcRect onto dest's destRect, stretching without smoothing
// when the sizes differ, and clipped to both bitmaps.
void CopyRect(QImage& dest, const QRect& destRect, const QImage& src, const QRect& srcRect);

// Writes text with its top-left corner at (x, y), on a clear background.
void TextOut(QImage& dest, int x, int y, const QString& text, const QFont& font,
             const QColor& colour);

// The same, with nothing drawn right of x + width: text too long for its
// column is cut off there instead of running into the next column.
void TextOutClipped(QImage& dest, int x, int y, int width, const QString& text, const QFont& font,
                    const QColor& colour);

} // namespace brickvault
