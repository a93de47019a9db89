#include "Pictures.h"

namespace brickvault {

QImage LoadPicture(const QString& name, QSize size)
{
    QImage picture(QStringLiteral(":/pictures/") + name);
    if (picture.size() != size) {
        picture = QImage(size, QImage::Format_RGB32);
        picture.fill(Qt::black);
    }
    return picture.convertToFormat(QImage::Format_RGB32);
}

} // namespace brickvault
