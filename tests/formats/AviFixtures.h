#pragma once
// Builds small AVI files in memory for the reader's and the window's tests.
#include <QByteArray>
#include <QList>
#include <QtEndian>

namespace avi_fixtures {

inline QByteArray U32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}
inline QByteArray U16(quint16 v)
{
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
}
inline QByteArray Chunk(const char* id, const QByteArray& body)
{
    QByteArray out = QByteArray(id, 4) + U32(body.size()) + body;
    if (body.size() % 2)
        out += '\0';
    return out;
}
inline QByteArray List(const char* kind, const char* type, const QByteArray& body)
{
    return QByteArray(kind, 4) + U32(body.size() + 4) + QByteArray(type, 4) + body;
}

// An AVI of the given depth whose frames are width x height (2 x 2 unless
// said otherwise); height < 0 stores the rows top-down. Each frame chunk is
// wrapped in `wrapping` extra lists inside the frame list.
inline QByteArray TinyAvi(int bitCount, int height, const QList<QByteArray>& frames, int width = 2,
                   int wrapping = 0)
{
    QByteArray avih = U32(40000) + QByteArray(52, 0);
    QByteArray strh = QByteArray("vidsDIB ") + QByteArray(48, 0);
    QByteArray strf = U32(40) + U32(static_cast<quint32>(width)) + U32(static_cast<quint32>(height))
                    + U16(1) + U16(bitCount) + U32(0) + QByteArray(20, 0);
    QByteArray movi;
    for (const QByteArray& frame : frames) {
        QByteArray chunk = Chunk("00dc", frame);
        for (int i = 0; i < wrapping; ++i)
            chunk = List("LIST", "rec ", chunk);
        movi += chunk;
    }
    return List("RIFF", "AVI ",
                List("LIST", "hdrl",
                     Chunk("avih", avih)
                         + List("LIST", "strl", Chunk("strh", strh) + Chunk("strf", strf)))
                    + List("LIST", "movi", movi));
}

// A 2 x 2 24-bit frame (two rows of 8 bytes) filled with one byte value.
inline QByteArray Frame24(char fill) { return QByteArray(16, fill); }

// RIFF AVI whose body is `depth` list headers, each holding the next.
inline QByteArray NestedLists(int depth)
{
    const qint64 total = 12 + qint64(depth) * 12;
    QByteArray out = "RIFF" + U32(static_cast<quint32>(total - 8)) + "AVI ";
    out.reserve(total);
    for (int level = 0; level < depth; ++level)
        out += "LIST" + U32(static_cast<quint32>(total - out.size() - 8)) + "movi";
    return out;
}

} // namespace avi_fixtures
