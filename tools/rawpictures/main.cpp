// rawpictures: turns the committed PNG pictures into raw pixel files for the
// game to compile in, and writes the resource list that names them.
//
//   rawpictures <output-directory> <picture.png>...
//
// Each picture.png becomes <output-directory>/picture.raw (see
// ui/RawPicture.h), 32-bit RGB or, for pictures with transparency, 32-bit
// ARGB, exactly the pixels that reading the PNG gives. pictures.qrc in the
// same folder lists them as ":/pictures/picture".
#include "RawPicture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#include <cstdio>

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "rawpictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: rawpictures <output-directory> <picture.png>...\n");
        return 2;
    }
    const QDir out(QFile::decodeName(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "rawpictures: cannot make %s\n", argv[1]);
        return 1;
    }
    QByteArray list = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/pictures\">\n";
    for (int i = 2; i < argc; ++i) {
        const QString png = QFile::decodeName(argv[i]);
        const QImage picture(png);
        if (picture.isNull()) {
            std::fprintf(stderr, "rawpictures: cannot read %s\n", argv[i]);
            return 1;
        }
        const QImage pixels = picture.convertToFormat(
            picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        const QString name = QFileInfo(png).completeBaseName();
        if (!WriteFile(out.filePath(name + QStringLiteral(".raw")),
                       brickvault::EncodeRawPicture(pixels)))
            return 1;
        list += "    <file alias=\"" + name.toUtf8() + "\">" + name.toUtf8() + ".raw</file>\n";
    }
    list += "  </qresource>\n</RCC>\n";
    return WriteFile(out.filePath(QStringLiteral("pictures.qrc")), list) ? 0 : 1;
}
