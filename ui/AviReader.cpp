/*
 * Parses an AVI held in memory. The header is checked, then WalkChunks descends through the LIST
 * chunks. Chunk takes the frame time from avih, the stream timing from the first video strh, and
 * the bitmap layout from the strf that follows it. It hands 00db/00dc chunks to DecodeFrame, which
 * turns them into RGB32 images. Parse then checks what was gathered and picks a frame time.
 */
#include "AviReader.h"

#include <QFile>
#include <QtEndian>

namespace {

struct BitmapFormat {
    int width = 0;
    int height = 0; // negative: rows stored top-down
    int bitCount = 0;
    quint32 compression = 0;
};

class AviParser {
public:
    explicit AviParser(const QByteArray& bytes) : data_(bytes) {}

    std::optional<AviClip> Parse(QString* why)
    {
        // These 12 bytes are the RIFF id, the size and the form type.
        if (data_.size() < 12 || FourCC(0) != "RIFF" || FourCC(8) != "AVI ")
            return Fail(why, QStringLiteral("not a RIFF AVI file"));
        // The RIFF size counts from byte 8. A size past the data is cut to the data's end, so a
        // truncated file still yields the frames it holds.
        const qint64 riffEnd = qMin<qint64>(8 + U32(4), data_.size());
        WalkChunks(12, riffEnd);
        if (!videoFormatSeen_)
            return Fail(why, QStringLiteral("no video stream format"));
        if (format_.compression != 0 || (format_.bitCount != 24 && format_.bitCount != 32))
            return Fail(why, QStringLiteral("only uncompressed 24 or 32 bit frames are supported"));
        if (clip_.frames.isEmpty())
            return Fail(why, QStringLiteral("no frames"));
        // A zero from avih falls back to the video stream's scale/rate, and then to 100000 µs (10
        // frames a second).
        if (clip_.microsecondsPerFrame <= 0)
            clip_.microsecondsPerFrame = streamMicroseconds_ > 0 ? streamMicroseconds_ : 100000;
        // Every frame is decoded with the one format_, so the first frame's size is every frame's
        // size.
        clip_.frameSize = clip_.frames.first().size();
        return clip_;
    }

private:
    static std::optional<AviClip> Fail(QString* why, const QString& reason)
    {
        if (why)
            *why = reason;
        return std::nullopt;
    }

    QByteArray FourCC(qint64 at) const { return data_.mid(at, 4); }
    quint32 U32(qint64 at) const
    {
        return qFromLittleEndian<quint32>(data_.constData() + at);
    }
    qint32 I32(qint64 at) const { return qFromLittleEndian<qint32>(data_.constData() + at); }
    quint16 U16(qint64 at) const
    {
        return qFromLittleEndian<quint16>(data_.constData() + at);
    }

    // Visits every chunk between begin and end, descending into the lists
    // that carry headers and frames. Sizes that run past the end stop the walk.
    void WalkChunks(qint64 begin, qint64 end)
    {
        qint64 at = begin;
        while (at + 8 <= end) {
            const QByteArray id = FourCC(at);
            const qint64 size = U32(at + 4);
            const qint64 body = at + 8;
            if (body + size > end)
                return;
            // A size of at least 4 leaves room for the list type, which body + 4 skips.
            if (id == "LIST" && size >= 4)
                WalkChunks(body + 4, body + size);
            else
                Chunk(id, body, size);
            // For example, a 5-byte chunk at 100 has its body at 108 and ends at 113, so the next
            // chunk starts at 114.
            at = body + size + (size & 1); // chunks are padded to even length
        }
    }

    void Chunk(const QByteArray& id, qint64 body, qint64 size)
    {
        if (id == "avih" && size >= 4) {
            // The cap at 60 seconds keeps the int cast from turning negative.
            clip_.microsecondsPerFrame = static_cast<int>(qMin<quint32>(U32(body), 60000000));
        } else if (id == "strh" && size >= 32) {
            // strf describes the stream of the strh before it, and this flag links the two. Once a
            // video format is seen, later streams are ignored.
            lastStreamIsVideo_ = FourCC(body) == "vids" && !videoFormatSeen_;
            const quint32 scale = U32(body + 20);
            const quint32 rate = U32(body + 24);
            if (lastStreamIsVideo_ && scale > 0 && rate > 0)
                streamMicroseconds_ = static_cast<int>(qMin<quint64>(1000000ull * scale / rate, 60000000));
        } else if (id == "strf" && size >= 40 && lastStreamIsVideo_) {
            format_.width = I32(body + 4);
            format_.height = I32(body + 8);
            format_.bitCount = U16(body + 14);
            format_.compression = U32(body + 16);
            videoFormatSeen_ = true;
            lastStreamIsVideo_ = false;
        } else if ((id == "00db" || id == "00dc") && videoFormatSeen_) {
            QImage frame = DecodeFrame(body, size);
            if (!frame.isNull())
                clip_.frames.append(frame);
        }
    }

    QImage DecodeFrame(qint64 body, qint64 size) const
    {
        const int width = format_.width;
        const int height = format_.height < 0 ? -format_.height : format_.height;
        if (format_.compression != 0 || width <= 0 || height <= 0 || width > 4096 || height > 4096)
            return {};
        const int bytesPerPixel = format_.bitCount / 8;
        if (bytesPerPixel != 3 && bytesPerPixel != 4)
            return {};
        // Rows are padded to 4 bytes. For example, width 5 at 24 bits gives (120 + 31) / 32 * 4 =
        // 16 bytes.
        const qint64 stride = ((qint64(width) * format_.bitCount + 31) / 32) * 4;
        // A chunk shorter than all its rows is dropped, so every read stays inside the chunk.
        if (size < stride * height)
            return {};
        QImage image(width, height, QImage::Format_RGB32);
        // A positive height means the first stored row is the bottom of the picture.
        const bool bottomUp = format_.height > 0;
        for (int row = 0; row < height; ++row) {
            const auto* src = reinterpret_cast<const uchar*>(data_.constData()) + body
                            + stride * (bottomUp ? height - 1 - row : row);
            auto* dst = reinterpret_cast<QRgb*>(image.scanLine(row));
            // At 32 bits, the fourth byte of each pixel is skipped.
            for (int x = 0; x < width; ++x, src += bytesPerPixel)
                dst[x] = qRgb(src[2], src[1], src[0]); // stored blue, green, red
        }
        return image;
    }

    // This is a reference to the caller's bytes, which must outlive the parser. ParseAvi uses the
    // parser within one expression.
    const QByteArray& data_;
    AviClip clip_;
    BitmapFormat format_;
    bool videoFormatSeen_ = false;
    bool lastStreamIsVideo_ = false;
    int streamMicroseconds_ = 0;
};

} // namespace

std::optional<AviClip> ParseAvi(const QByteArray& bytes, QString* why)
{
    return AviParser(bytes).Parse(why);
}

std::optional<AviClip> ReadAviFile(const QString& path, QString* why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (why)
            *why = file.errorString();
        return std::nullopt;
    }
    return ParseAvi(file.readAll(), why);
}
