#pragma once
// A small reader for uncompressed AVI files: RIFF 'AVI ' with one video
// stream of BI_RGB frames, 24 or 32 bits a pixel, bottom-up or top-down.
// That is all the progress animation needs; compressed video is refused.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <optional>

namespace brickvault::formats {

struct AviClip {
    QSize frameSize;
    int microsecondsPerFrame = 0;
    QList<QImage> frames;
};

// nullopt when the data is not an AVI we understand, is malformed, or holds
// no frame; why (when given) then says what was wrong. A file cut off
// inside its frame list gives the whole frames before the cut.
std::optional<AviClip> ParseAvi(const QByteArray& bytes, QString* why = nullptr);
// Reads only a regular file (a FIFO or device of that name is refused
// without blocking), of at most 64 MiB.
std::optional<AviClip> ReadAviFile(const QString& path, QString* why = nullptr);

} // namespace brickvault::formats
