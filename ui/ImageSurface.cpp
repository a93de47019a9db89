/*
 * Keeps each picture as an RGB32 image and repaints only the damaged rectangle from it, with
 * changed() and paintEvent sharing a flag so that many drawings cost one repaint.
 */
#include "ImageSurface.h"

#include <QPainter>
#include <QPaintEvent>

namespace brickvault {

ImageSurface::ImageSurface(QWidget* parent, const QImage& picture)
    : QWidget(parent), image_(picture.convertToFormat(QImage::Format_RGB32))
{
    setAttribute(Qt::WA_OpaquePaintEvent); // the image covers the whole widget
    setFixedSize(image_.size());           // sized by its picture
}

ImageSurface::ImageSurface(QWidget* parent, QSize size) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(size);
}

void ImageSurface::SetPicture(const QImage& picture)
{
    image_ = picture.convertToFormat(QImage::Format_RGB32);
    setFixedSize(image_.size());
    changed();
}

void ImageSurface::paintEvent(QPaintEvent* event)
{
    // Cleared first, so that drawing after this paint schedules a fresh repaint.
    repaintPending_ = false;
    // A surface sized before its picture arrives has no image yet.
    if (image_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
}

} // namespace brickvault
