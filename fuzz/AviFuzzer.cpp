// Parses any bytes as an animation file, as they are and wrapped in many
// nested lists, since a file deep enough to exhaust the stack is far larger
// than what a fuzzer mutates well. A parse either fails with a reason or
// gives frames of one size and a positive frame time.
#include "AviReader.h"
#include "FuzzCheck.h"

#include <QByteArray>
#include <QtEndian>

#include <cstdint>

using namespace brickvault::formats;

namespace {

void CheckParse(const QByteArray& bytes)
{
    QString why;
    const std::optional<AviClip> clip = ParseAvi(bytes, &why);
    if (!clip) {
        FUZZ_CHECK(!why.isEmpty());
        return;
    }
    FUZZ_CHECK(!clip->frames.isEmpty());
    FUZZ_CHECK(clip->microsecondsPerFrame > 0);
    FUZZ_CHECK(!clip->frameSize.isEmpty());
    for (const QImage& frame : clip->frames)
        FUZZ_CHECK(frame.size() == clip->frameSize);
}

QByteArray U32(std::uint32_t value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// How deep to nest: none for most inputs, tens of thousands of levels when
// the last byte says so.
int NestingDepth(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return 0;
    const int last = static_cast<std::uint8_t>(bytes.back());
    return last >= 240 ? (last - 239) * 16384 : 0;
}

// RIFF 'AVI ' around `depth` LIST 'movi' levels around the input's chunks
// (its own RIFF header left out when it has one).
QByteArray Nested(const QByteArray& bytes, int depth)
{
    const QByteArray inner = bytes.startsWith("RIFF") && bytes.size() >= 12 ? bytes.mid(12) : bytes;
    QByteArray out;
    out.reserve(12 + qsizetype(depth) * 12 + inner.size());
    out += "RIFF" + U32(std::uint32_t(4 + qsizetype(depth) * 12 + inner.size())) + "AVI ";
    for (int level = 0; level < depth; ++level)
        out += "LIST" + U32(std::uint32_t(4 + qsizetype(depth - 1 - level) * 12 + inner.size())) + "movi";
    out += inner;
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                     static_cast<qsizetype>(size));
    CheckParse(bytes);
    if (const int depth = NestingDepth(bytes))
        CheckParse(Nested(bytes, depth));
    return 0;
}
