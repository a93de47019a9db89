#include "Pictures.h"

// The pictures live in a resource file linked from a static library, which
// the linker would drop unless something asks for it by name.
static void RegisterPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    (void)registered;
}

namespace brickvault {

QImage LoadPicture(const QString& name, QSize size)
{
    RegisterPictures();
    QImage picture(QStringLiteral(":/pictures/") + name);
    if (picture.size() != size) {
        picture = QImage(size, QImage::Format_RGB32);
        picture.fill(Qt::black);
    }
    return picture.convertToFormat(QImage::Format_RGB32);
}

} // namespace brickvault

namespace brickvault {

QIcon ApplicationIcon()
{
    RegisterPictures();
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/pictures/icon-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace brickvault
