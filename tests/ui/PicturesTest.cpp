// The compiled-in pictures are the committed PNG files, pixel for pixel,
// and the raw picture reader takes whole raw pictures only.
#include "Pictures.h"
#include "RawPicture.h"

#include <gtest/gtest.h>

#include <QPixmap>

#include <cstring>

using namespace brickvault;

namespace {

// Builds the path from PICTURES_DIR, so the reference image is the PNG file on disk and not the
// compiled-in data under test; a file that cannot be read gives a null QImage, whose size then
// fails the first check.
QImage Png(const QString& name)
{
    return QImage(QStringLiteral(PICTURES_DIR "/") + name + QStringLiteral(".png"));
}

// One case per picture: the name LoadPicture is asked for and the size it is asked at, which must
// also be the PNG's own size.
struct PictureCase {
    const char* name;
    QSize size;
};

// The same size is passed to LoadPicture and checked against the PNG, so an entry whose size
// drifts from its file stops the test before any pixels are compared.
const PictureCase kPictures[] = {
    {"backdrop", {400, 400}},
    {"playfield", {178, 298}},
    {"preview", {60, 60}},
    {"stats", {129, 191}},
    {"red", {15, 15}},
    {"yellow", {15, 15}},
    {"blue", {15, 15}},
    {"green", {15, 15}},
    {"purple", {15, 15}},
    {"highscores-background", {390, 347}},
    {"highscores-field", {328, 244}},
};

} // namespace

// ASSERT_EQ on the size ends the whole test at the first mismatch, while the format and pixel
// checks only mark the named picture as failed. The PNG is converted to RGB32 so that both sides
// of the comparison are in the format LoadPicture must return.
TEST(Pictures, EachCompiledInPictureEqualsItsPngPixelForPixel)
{
    for (const PictureCase& picture : kPictures) {
        const QImage png = Png(QString::fromLatin1(picture.name));
        ASSERT_EQ(png.size(), picture.size) << picture.name;
        const QImage loaded = LoadPicture(QString::fromLatin1(picture.name), picture.size);
        EXPECT_EQ(loaded.format(), QImage::Format_RGB32) << picture.name;
        EXPECT_EQ(loaded, png.convertToFormat(QImage::Format_RGB32)) << picture.name;
    }
}

// Each PNG is asserted to carry alpha so the icon files keep their transparency. The PNG is sent
// through QPixmap::fromImage and back, the same conversion the icon's pixmap has been through, and
// both sides are then converted to ARGB32 before comparing.
TEST(Pictures, EachIconSizeEqualsItsPngPixelForPixel)
{
    const QIcon icon = ApplicationIcon();
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QImage png = Png(QStringLiteral("icon-%1").arg(size));
        ASSERT_EQ(png.size(), QSize(size, size));
        ASSERT_TRUE(png.hasAlphaChannel()) << size;
        const QImage shown = icon.pixmap(QSize(size, size)).toImage();
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32),
                  QPixmap::fromImage(png).toImage().convertToFormat(QImage::Format_ARGB32))
            << size;
    }
}

// A name with no compiled-in picture and a known name ("red" is 15x15) asked for at 16x16 must
// both give an image of the asked size whose top-left pixel is black.
TEST(Pictures, AMissingPictureIsABlackOneOfTheAskedSize)
{
    for (const PictureCase& asked : {PictureCase{"no-such-picture", {20, 10}},
                                     PictureCase{"red", {16, 16}}}) {
        const QImage picture = LoadPicture(QString::fromLatin1(asked.name), asked.size);
        EXPECT_EQ(picture.size(), asked.size) << asked.name;
        EXPECT_EQ(picture.pixel(0, 0), qRgb(0, 0, 0)) << asked.name;
    }
}

// The opaque 3x2 image has one differing pixel, so swapped rows or columns would not read back
// equal. The 2x3 image has alpha 70, so the see-through format and its alpha must survive. Size
// example: 16 header bytes plus 3*2*4 = 24 pixel bytes gives 40, and the 2x3 image gives the same.
TEST(RawPicture, EncodedPicturesReadBackTheSame)
{
    QImage opaque(3, 2, QImage::Format_RGB32);
    opaque.fill(qRgb(10, 20, 30));
    opaque.setPixel(2, 1, qRgb(200, 100, 0));
    QImage seeThrough(2, 3, QImage::Format_ARGB32);
    seeThrough.fill(qRgba(40, 50, 60, 70));
    for (const QImage& image : {opaque, seeThrough}) {
        const QByteArray bytes = EncodeRawPicture(image);
        ASSERT_EQ(bytes.size(), 16 + image.width() * image.height() * 4);
        const QImage read =
            RawPictureImage(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
        EXPECT_EQ(read.format(), image.format());
        EXPECT_EQ(read, image);
    }
}

// Copying the encoding to one byte into a larger buffer puts the pixel data at an odd address. The
// reader must still return an equal image, and its bits must not start at start + 16, which shows
// it copied the pixels instead of using the buffer in place.
TEST(RawPicture, MisalignedBytesAreCopiedNotReadInPlace)
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    const QByteArray bytes = EncodeRawPicture(image);
    QByteArray shifted(bytes.size() + 1, '\0');
    std::memcpy(shifted.data() + 1, bytes.constData(), bytes.size());
    const auto* start = reinterpret_cast<const uchar*>(shifted.constData()) + 1;
    const QImage read = RawPictureImage(start, bytes.size());
    EXPECT_EQ(read, image);
    EXPECT_NE(read.constBits(), start + 16);
}

// Each bad input is a valid 2x2 encoding with one header field overwritten, at the offsets the
// case names give: byte 0 for the magic, the four bytes at 12 for the format, the four bytes at 4
// for the width. The four length cases mean the reader accepts only the exact length: 16 + 2*2*4 =
// 32 bytes here.
TEST(RawPicture, AnythingButAWholeRawPictureIsRefused)
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QByteArray whole = EncodeRawPicture(image);
    QByteArray wrongMagic = whole;
    wrongMagic[0] = 'X';
    QByteArray wrongFormat = whole;
    // Written as a raw 4-byte value in host byte order in place of the format field, so the header
    // names a format the reader must refuse.
    const std::uint32_t rgb888 = QImage::Format_RGB888;
    std::memcpy(wrongFormat.data() + 12, &rgb888, 4);
    QByteArray zeroWidth = whole;
    std::memset(zeroWidth.data() + 4, 0, 4);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"header only", whole.left(16)},
        {"one byte short", whole.chopped(1)},
        {"one byte over", whole + QByteArray(1, '\0')},
        {"wrong magic", wrongMagic},
        {"unknown format", wrongFormat},
        {"zero width", zeroWidth},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(RawPictureImage(reinterpret_cast<const uchar*>(c.bytes.constData()),
                                    c.bytes.size())
                        .isNull())
            << c.what;
    }
    // The encoder refuses a format it cannot write by returning an empty array, not a header
    // naming that format.
    EXPECT_TRUE(EncodeRawPicture(QImage(2, 2, QImage::Format_RGB888)).isEmpty());
}
