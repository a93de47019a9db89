#include "AviReader.h"

#include "DataFile.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

namespace brickvault::formats {
namespace {

// Far above any progress strip; a larger file is not read into memory.
constexpr qint64 kMaxAviFileBytes = 64ll * 1024 * 1024;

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
        if (data_.size() < 12 || FourCC(0) != "RIFF" || FourCC(8) != "AVI ")
            return Fail(why, QStringLiteral("not a RIFF AVI file"));
        const qint64 riffEnd = qMin<qint64>(8 + U32(4), data_.size());
        WalkChunks(12, riffEnd);
        if (malformed_)
            return Fail(why, malformedWhy_);
        if (!videoFormatSeen_)
            return Fail(why, QStringLiteral("no video stream format"));
        if (format_.compression != 0 || (format_.bitCount != 24 && format_.bitCount != 32))
            return Fail(why, QStringLiteral("only uncompressed 24 or 32 bit frames are supported"));
        if (clip_.frames.isEmpty())
            return Fail(why, QStringLiteral("no frames"));
        if (clip_.microsecondsPerFrame <= 0)
            clip_.microsecondsPerFrame = streamMicroseconds_ > 0 ? streamMicroseconds_ : 100000;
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

    // Frame sides above this are refused, and frames past kMaxFrames are
    // ignored: the progress strip is 189 x 15 pixels in 34 frames.
    static constexpr int kMaxSide = 4096;
    static constexpr int kMaxFrames = 4096;
    // Lists inside lists: an AVI file needs two or three levels.
    static constexpr int kMaxListDepth = 16;

    void Malformed(const QString& why)
    {
        malformed_ = true;
        malformedWhy_ = why;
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
    // that carry headers and frames. Lists are followed with a stack of
    // their ends rather than by recursion, and no deeper than kMaxListDepth:
    // a file of nested list headers must not exhaust the call stack.
    // A chunk that runs past the end of its list or of the file was cut
    // off: a list is then read as far as it goes, any other chunk ends the
    // walk, keeping the whole frames read before it.
    void WalkChunks(qint64 begin, qint64 end)
    {
        QList<qint64> listEnds{end};
        qint64 at = begin;
        while (!listEnds.isEmpty() && !malformed_) {
            const qint64 listEnd = listEnds.last();
            if (at + 8 > listEnd) {
                // Done with this list; its parent goes on after it, at an
                // even offset like every chunk.
                listEnds.removeLast();
                at = listEnd + (listEnd & 1);
                continue;
            }
            const QByteArray id = FourCC(at);
            const qint64 size = U32(at + 4);
            const qint64 body = at + 8;
            const bool cutOff = body + size > listEnd;
            if (id == "LIST") {
                if (size < 4)
                    return Malformed(QStringLiteral("list without a type"));
                if (listEnds.size() > kMaxListDepth)
                    return Malformed(QStringLiteral("lists nested too deeply"));
                listEnds.append(cutOff ? listEnd : body + size);
                at = body + 4;
                continue;
            }
            if (cutOff)
                return;
            Chunk(id, body, size);
            at = body + size + (size & 1); // chunks are padded to even length
        }
    }

    void Chunk(const QByteArray& id, qint64 body, qint64 size)
    {
        if (id == "avih" && size >= 4) {
            clip_.microsecondsPerFrame = static_cast<int>(qMin<quint32>(U32(body), 60000000));
        } else if (id == "strh" && size >= 32) {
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
            // The sign of the height only gives the row order; its size
            // must be a real one (INT_MIN has no positive counterpart).
            if (format_.width <= 0 || format_.width > kMaxSide || format_.height == 0
                || format_.height < -kMaxSide || format_.height > kMaxSide)
                Malformed(QStringLiteral("frame size out of range"));
        } else if ((id == "00db" || id == "00dc") && videoFormatSeen_
                   && clip_.frames.size() < kMaxFrames) {
            QImage frame = DecodeFrame(body, size);
            if (!frame.isNull())
                clip_.frames.append(frame);
        }
    }

    QImage DecodeFrame(qint64 body, qint64 size) const
    {
        // The size was checked when the format was read.
        const int width = format_.width;
        const int height = format_.height < 0 ? -format_.height : format_.height;
        if (format_.compression != 0)
            return {};
        const int bytesPerPixel = format_.bitCount / 8;
        if (bytesPerPixel != 3 && bytesPerPixel != 4)
            return {};
        const qint64 stride = ((qint64(width) * format_.bitCount + 31) / 32) * 4;
        if (size < stride * height)
            return {};
        QImage image(width, height, QImage::Format_RGB32);
        const bool bottomUp = format_.height > 0;
        for (int row = 0; row < height; ++row) {
            const auto* src = reinterpret_cast<const uchar*>(data_.constData()) + body
                            + stride * (bottomUp ? height - 1 - row : row);
            auto* dst = reinterpret_cast<QRgb*>(image.scanLine(row));
            for (int x = 0; x < width; ++x, src += bytesPerPixel)
                dst[x] = qRgb(src[2], src[1], src[0]); // stored blue, green, red
        }
        return image;
    }

    const QByteArray& data_;
    AviClip clip_;
    BitmapFormat format_;
    bool videoFormatSeen_ = false;
    bool lastStreamIsVideo_ = false;
    int streamMicroseconds_ = 0;
    bool malformed_ = false;
    QString malformedWhy_;
};

} // namespace

std::optional<AviClip> ParseAvi(const QByteArray& bytes, QString* why)
{
    return AviParser(bytes).Parse(why);
}

std::optional<AviClip> ReadAviFile(const QString& path, QString* why)
{
    const auto fail = [why](const QString& reason) -> std::optional<AviClip> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    // A FIFO or device of that name is refused without waiting for it.
    const DataFile file = DataFile::Open(QFile::encodeName(path).toStdString());
    if (!file.IsOpen())
        return fail(file.Error() != 0 ? QString::fromLocal8Bit(std::strerror(file.Error()))
                                      : QStringLiteral("not a regular file"));
    if (file.Size() > static_cast<std::uint64_t>(kMaxAviFileBytes))
        return fail(QStringLiteral("file too large"));

    QByteArray bytes(static_cast<qsizetype>(file.Size()), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = file.Read(bytes.data() + got, static_cast<std::size_t>(bytes.size() - got));
        if (n < 0)
            return fail(QString::fromLocal8Bit(std::strerror(errno)));
        if (n == 0)
            break; // shrank while we read: parse what is there
        got += n;
    }
    bytes.truncate(got);
    return ParseAvi(bytes, why);
}

} // namespace brickvault::formats
