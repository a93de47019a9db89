#pragma once
// Pictures kept as plain pixel rows, so that loading one needs no decoding:
// a 16-byte header (the magic "BVPX", then width, height and the QImage
// format as 32-bit numbers in the machine's own byte order) followed by the
// rows top to bottom, 4 bytes a pixel, with no padding. The build writes
// them from the committed PNG files (tools/rawpictures).

#include <QByteArray>
#include <QImage>

#include <cstdint>

namespace brickvault {

struct RawPictureHeader {
    char magic[4];
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t format; // QImage::Format_RGB32 or QImage::Format_ARGB32
};
static_assert(sizeof(RawPictureHeader) == 16, "the rows start 16 bytes in");

inline constexpr char kRawPictureMagic[4] = {'B', 'V', 'P', 'X'};

// The file's bytes for `image`, which must be RGB32 or ARGB32.
QByteArray EncodeRawPicture(const QImage& image);

// The picture in `bytes`, or a null image when they are not a whole raw
// picture. The image uses the bytes where they are, without a copy, when
// they are aligned for 32-bit pixels: they must then outlive every copy of
// the image, as compiled-in data does. Drawing on the image detaches it.
QImage RawPictureImage(const uchar* bytes, qsizetype size);

} // namespace brickvault
