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

void ImageSurface::paintEvent(QPaintEvent* event)
{
    repaintPending_ = false;
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
}

} // namespace brickvault
