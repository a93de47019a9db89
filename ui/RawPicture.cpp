#include "RawPicture.h"

#include <cstring>

namespace brickvault {

namespace {

bool IsRawFormat(std::uint32_t format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32;
}

} // namespace

QByteArray EncodeRawPicture(const QImage& image)
{
    if (!IsRawFormat(image.format()))
        return {};
    RawPictureHeader header{};
    std::memcpy(header.magic, kRawPictureMagic, sizeof header.magic);
    header.width = static_cast<std::uint32_t>(image.width());
    header.height = static_cast<std::uint32_t>(image.height());
    header.format = static_cast<std::uint32_t>(image.format());
    const qsizetype rowBytes = qsizetype(image.width()) * 4;
    QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.reserve(sizeof header + rowBytes * image.height());
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes);
    return bytes;
}

QImage RawPictureImage(const uchar* bytes, qsizetype size)
{
    RawPictureHeader header;
    if (!bytes || size < qsizetype(sizeof header))
        return {};
    std::memcpy(&header, bytes, sizeof header);
    if (std::memcmp(header.magic, kRawPictureMagic, sizeof header.magic) != 0 ||
        !IsRawFormat(header.format) || header.width == 0 || header.height == 0 ||
        header.width > 0x4000 || header.height > 0x4000)
        return {};
    const qsizetype rowBytes = qsizetype(header.width) * 4;
    if (size != qsizetype(sizeof header) + rowBytes * header.height)
        return {};
    const uchar* rows = bytes + sizeof header;
    const QImage view(rows, int(header.width), int(header.height), rowBytes,
                      static_cast<QImage::Format>(header.format));
    // QImage wants 32-bit aligned rows to read them in place.
    if (reinterpret_cast<std::uintptr_t>(rows) % alignof(std::uint32_t) != 0)
        return view.copy();
    return view;
}

} // namespace brickvault
