// Title lettering from a font file, fitted into a box and painted with an
// outline and a soft shadow.
#include "artwork.h"

#include <QPainter>
#include <QRawFont>
#include <QTransform>
#include <cstdio>
#include <cstdlib>

namespace brickvault::artgen {

QPainterPath titlePath(const QString& text, const QString& fontFile, const QRectF& box)
{
    // The font file is read directly so that the letters do not depend on
    // what the font configuration would substitute.
    const QRawFont font(fontFile, 200);
    if (!font.isValid()) {
        std::fprintf(stderr, "artgen: cannot load font %s\n", qPrintable(fontFile));
        std::exit(1);
    }
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QPainterPath path;
    QPointF pen(0, 0);
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        path.addPath(font.pathForGlyph(glyphs[i]).translated(pen));
        pen += advances[i];
    }
    const QRectF bounds = path.boundingRect();
    QTransform fit;
    fit.translate(box.left(), box.top());
    fit.scale(box.width() / bounds.width(), box.height() / bounds.height());
    fit.translate(-bounds.left(), -bounds.top());
    return fit.map(path).simplified();
}

void paintTitle(QImage& img, const QPainterPath& path, QColor fill, QColor outline, double outlineWidth)
{
    QImage canvas = img.convertToFormat(QImage::Format_RGB32);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    // A soft shadow down and to the right lifts the letters off the tiles.
    for (int k = 3; k >= 1; --k) {
        p.setPen(QPen(QColor(12, 0, 24, 40), 2.0 * k, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(12, 0, 24, 40));
        p.drawPath(path.translated(2.5, 3.0));
    }
    // Outline: a stroke twice as wide, half of which the fill then covers.
    p.setPen(QPen(outline, 2 * outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.end();
    img = canvas.convertToFormat(img.format());
}

} // namespace brickvault::artgen
