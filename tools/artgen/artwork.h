#pragma once
// The pictures the generator makes. Each function returns a finished image;
// main.cpp saves them and checks that the cut-outs match their backgrounds.
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace brickvault::artgen {

// Cell sprites (15 x 15).
struct SpriteColours {
    QColor frame, band, innerSides, innerTopBottom, slit;
};
QImage cellSprite(const SpriteColours& c);

// Application icon of n x n pixels.
QImage appIcon(int n);

// Title lettering: the outline of `text` in the font file `fontFile`,
// scaled so that its letters fill `box` exactly.
QPainterPath titlePath(const QString& text, const QString& fontFile, const QRectF& box);
// Paints a title: a soft shadow, then an outline of `outlineWidth` pixels
// outside the letters, then the flat fill.
void paintTitle(QImage& img, const QPainterPath& path, QColor fill, QColor outline,
                double outlineWidth);

// Backgrounds (24-bit RGB).
QImage backdrop(const QString& titleFont);
QImage highScoresBackground(const QString& titleFont);

// Where the cut-outs lie in their backgrounds.
inline const QRect kPlayFieldCut(27, 83, 178, 298);
inline const QRect kPreviewCut(240, 92, 60, 60);
inline const QRect kStatsCut(231, 191, 129, 191);
inline const QRect kHighScoresFieldCut(31, 81, 328, 244);

} // namespace brickvault::artgen
