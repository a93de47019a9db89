#include "Pictures.h"

#include "RawPicture.h"

#include <QPixmap>
#include <QResource>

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

namespace {

// The compiled-in raw picture ":/pictures/<name>", read in place; null when
// there is none.
QImage CompiledInPicture(const QString& name)
{
    RegisterPictures();
    const QResource resource(QStringLiteral(":/pictures/") + name);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return RawPictureImage(resource.data(), resource.size());
}

} // namespace

QImage LoadPicture(const QString& name, QSize size)
{
    QImage picture = CompiledInPicture(name);
    if (picture.size() != size) {
        picture = QImage(size, QImage::Format_RGB32);
        picture.fill(Qt::black);
    }
    return picture.convertToFormat(QImage::Format_RGB32);
}

QIcon ApplicationIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(CompiledInPicture(QStringLiteral("icon-%1").arg(size))));
    return icon;
}

} // namespace brickvault
