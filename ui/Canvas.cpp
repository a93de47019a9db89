/*
 * CopyRect picks a raw row copy when the rectangles match in size and both bitmaps share one
 * 32-bit format. Otherwise it uses a QPainter that scales without smoothing and overwrites the
 * destination's pixels. TextOut and TextOutClipped draw one line of text from its top-left point;
 * the clipped form confines it to a column.
 */
#include "Canvas.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace brickvault {
namespace {

// Equal sizes: a plain row by row copy of 32-bit pixels, the common case of
// every cell and background redraw.
void CopySameSize(QImage& dest, const QRect& destRect, const QImage& src, const QRect& srcRect)
{
    // Clip so that both rectangles stay inside their bitmaps, moving them together.
    QRect from = srcRect;
    QRect to = destRect;
    // The source is clipped first, and the destination shifts by the same edges. For example, a
    // srcRect starting at x -3 loses 3 columns, and destRect's left moves right by 3.
    const QRect srcClip = from.intersected(src.rect());
    to.adjust(srcClip.left() - from.left(), srcClip.top() - from.top(),
              srcClip.right() - from.right(), srcClip.bottom() - from.bottom());
    from = srcClip;
    // Then the destination is clipped, and the source shifts back by the same amounts.
    const QRect destClip = to.intersected(dest.rect());
    from.adjust(destClip.left() - to.left(), destClip.top() - to.top(),
                destClip.right() - to.right(), destClip.bottom() - to.bottom());
    to = destClip;
    if (to.isEmpty())
        return;
    // The depth check before this call makes each pixel 4 bytes.
    const std::size_t rowBytes = static_cast<std::size_t>(to.width()) * 4;
    for (int row = 0; row < to.height(); ++row) {
        const auto* in = reinterpret_cast<const quint32*>(src.constScanLine(from.top() + row)) + from.left();
        auto* out = reinterpret_cast<quint32*>(dest.scanLine(to.top() + row)) + to.left();
        std::memcpy(out, in, rowBytes);
    }
}

} // namespace

void CopyRect(QImage& dest, const QRect& destRect, const QImage& src, const QRect& srcRect)
{
    const bool rawCopy = destRect.size() == srcRect.size() && dest.depth() == 32 &&
                         src.format() == dest.format();
    if (rawCopy) {
        CopySameSize(dest, destRect, src, srcRect);
        return;
    }
    QPainter painter(&dest);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Source mode replaces the destination pixels with the source's, alpha included, as the raw
    // copy does.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(destRect, src, srcRect);
}

void TextOut(QImage& dest, int x, int y, const QString& text, const QFont& font,
             const QColor& colour)
{
    QPainter painter(&dest);
    painter.setFont(font);
    painter.setPen(colour);
    // The rectangle only anchors the text at (x, y). It reaches past the image so that the single
    // line is neither wrapped nor moved.
    const QRect room(x, y, dest.width() + 1000, dest.height() + 1000);
    painter.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

void TextOutClipped(QImage& dest, int x, int y, int width, const QString& text, const QFont& font,
                    const QColor& colour)
{
    QPainter painter(&dest);
    painter.setFont(font);
    painter.setPen(colour);
    // The clip spans the full height, so only the column's width limits drawing. A negative width
    // becomes an empty clip, and nothing is drawn.
    painter.setClipRect(QRect(x, 0, std::max(0, width), dest.height()));
    const QRect room(x, y, dest.width() + 1000, dest.height() + 1000);
    painter.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

} // namespace brickvault
