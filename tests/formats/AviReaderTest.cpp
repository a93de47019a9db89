/*
 * Checks the AVI reader against the shipped progress-strip animation and against small AVIs that
 * the fixtures build in memory. The cases cover pixel order and row flipping at 24 and 32 bits,
 * frame timing, refusal of input it cannot show with a reason in `why`, a frame list cut short,
 * and refusal of any path that is not a regular file. ParseAvi works on bytes already in memory
 * and ReadAviFile on a path, and some cases feed both the same input. Where a reader could block
 * on a FIFO, a FifoUnblocker supplies a writer, so a fault shows as a wrong result rather than a
 * hang.
 */
#include "AviFixtures.h"
#include "AviReader.h"
#include "support/FifoUnblocker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <climits>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace avi_fixtures;
using namespace brickvault::formats;

// Built at compile time by joining the asset directory macro with the file's relative path; the
// first test needs the asset to exist there.
const QString kBar = QStringLiteral(BRICKVAULT_ASSET_DIR "/animation/bar2.avi");

} // namespace

TEST(AviReader, ReadsTheShippedProgressStrip)
{
    QString why;
    const std::optional<AviClip> clip = ReadAviFile(kBar, &why);
    ASSERT_TRUE(clip) << why.toStdString();
    // These counts, the frame size and the 50 000 µs period belong to the shipped file, so
    // replacing the asset means updating them.
    EXPECT_EQ(clip->frames.size(), 34);
    EXPECT_EQ(clip->frameSize, QSize(189, 15));
    EXPECT_EQ(clip->microsecondsPerFrame, 50000);
    EXPECT_NE(clip->frames[0], clip->frames[17]); // it moves
}

TEST(AviReader, BottomUp24BitRowsArePaddedAndFlipped)
{
    // Bottom row first: blue, green (+2 pad bytes), then top row: red, white.
    const QByteArray frame = QByteArray("\xff\x00\x00\x00\xff\x00\x00\x00", 8)
                           + QByteArray("\x00\x00\xff\xff\xff\xff\x00\x00", 8);
    const std::optional<AviClip> clip = ParseAvi(TinyAvi(24, 2, {frame}));
    ASSERT_TRUE(clip);
    const QImage& image = clip->frames[0];
    // A positive height stores rows bottom-up, so the second stored row must appear as image row
    // 0.
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(0, 1), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(1, 1), qRgb(0, 255, 0));
    // The fixture writes 40000 as the first field of the main header, and the reader takes it as
    // the period per frame.
    EXPECT_EQ(clip->microsecondsPerFrame, 40000);
}

TEST(AviReader, TopDown32BitFrames)
{
    // Four bytes per pixel at width 2, so rows need no padding; the checks expect the three colour
    // bytes of each pixel in reverse order.
    const QByteArray frame("\x01\x02\x03\x00\x04\x05\x06\x00\x07\x08\x09\x00\x0a\x0b\x0c\x00", 16);
    // A negative height means top-down rows, so stored row 0 is image row 0; two identical frames
    // check that every frame chunk is collected.
    const std::optional<AviClip> clip = ParseAvi(TinyAvi(32, -2, {frame, frame}));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frames.size(), 2);
    EXPECT_EQ(clip->frames[0].pixel(0, 0), qRgb(3, 2, 1));
    EXPECT_EQ(clip->frames[0].pixel(1, 1), qRgb(12, 11, 10));
}

TEST(AviReader, RefusesWhatItCannotShow)
{
    EXPECT_FALSE(ParseAvi(""));
    // A RIFF container whose form type is not AVI.
    EXPECT_FALSE(ParseAvi("RIFF\x04\x00\x00\x00WAVE"));
    EXPECT_FALSE(ParseAvi(TinyAvi(8, 2, {QByteArray(8, 0)})));  // palette frames
    EXPECT_FALSE(ParseAvi(TinyAvi(24, 2, {QByteArray(3, 0)}))); // frame too short
    EXPECT_FALSE(ReadAviFile("/nonexistent/bar2.avi"));
    const QByteArray whole = TinyAvi(24, 2, {QByteArray(16, 0)});
    // Every prefix of a valid file, from empty to one byte short; the results are not checked,
    // only that each call returns.
    for (int cut = 0; cut < whole.size(); ++cut)
        ParseAvi(whole.left(cut)); // never reads past the end
}

TEST(AviReader, DeeplyNestedListsAreRefusedWithoutExhaustingTheStack)
{
    // 400 000 levels in a 4.8 MB file: far more than a recursive walk's
    // stack frames fit in the stack.
    const QByteArray nested = NestedLists(400000);
    // 12 bytes for the RIFF header plus 12 per list header: 12 + 400000 × 12 = 4 800 012, with no
    // frame data at all.
    ASSERT_EQ(nested.size(), 4800012);
    QString why;
    EXPECT_FALSE(ParseAvi(nested, &why));
    EXPECT_FALSE(why.isEmpty());

    // The same from a file, as the submission window reads it.
    QTemporaryDir dir;
    QFile file(dir.filePath("bar2.avi"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(nested);
    file.close();
    EXPECT_FALSE(ReadAviFile(file.fileName()));
}

TEST(AviReader, FramesInsideAFewNestedListsAreStillRead)
{
    // Each frame chunk sits inside eight 'rec ' lists and is still read; the malformed cases use
    // forty and are refused, so the reader's depth limit lies between the two.
    const std::optional<AviClip> clip =
        ParseAvi(TinyAvi(24, 2, {Frame24(1), Frame24(2)}, 2, 8));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frames.size(), 2);
}

TEST(AviReader, MalformedHeadersAreRefused)
{
    struct Case {
        const char* what;
        QByteArray avi;
    };
    const QByteArray frame = Frame24(7);
    QByteArray listWithoutType = TinyAvi(24, 2, {frame});
    // A LIST whose declared size of 2 cannot hold the four-byte list type, appended after the
    // valid movie list.
    listWithoutType.append("LIST" + U32(2) + "xx");
    // Rewrites the RIFF size at offset 4 to cover the appended bytes, so the outer container stays
    // consistent and only the inner list is at fault.
    qToLittleEndian<quint32>(static_cast<quint32>(listWithoutType.size() - 8), listWithoutType.data() + 4);
    const Case cases[] = {
        {"height INT_MIN", TinyAvi(24, INT_MIN, {frame})},
        {"height INT_MIN, 32 bit", TinyAvi(32, INT_MIN, {QByteArray(16, 0)})},
        {"height 0", TinyAvi(24, 0, {frame})},
        {"height -5000", TinyAvi(24, -5000, {frame})},
        {"height 5000", TinyAvi(24, 5000, {frame})},
        {"width 0", TinyAvi(24, 2, {frame}, 0)},
        {"width -2", TinyAvi(24, 2, {frame}, -2)},
        {"width INT_MIN", TinyAvi(24, 2, {frame}, INT_MIN)},
        {"width 5000", TinyAvi(24, 2, {frame}, 5000)},
        {"lists nested too deeply", TinyAvi(24, 2, {frame}, 2, 40)},
        {"list without a type", listWithoutType},
    };
    for (const Case& c : cases) {
        QString why;
        // Every refusal must also give its reason through the why string.
        EXPECT_FALSE(ParseAvi(c.avi, &why)) << c.what;
        EXPECT_FALSE(why.isEmpty()) << c.what;
    }
}

TEST(AviReader, CutOffFrameListShowsTheWholeFramesThatAreThere)
{
    const QByteArray whole = TinyAvi(24, 2, {Frame24(1), Frame24(2), Frame24(3)});
    // An 8-byte chunk header plus a 16-byte 2 × 2 24-bit body; the body length is even, so no pad
    // byte follows.
    const qint64 frameChunk = 8 + 16;
    // The movie list is last in the file, so its three frame chunks are the final 72 bytes; this
    // is the offset of the first of them.
    const qint64 firstFrame = whole.size() - 3 * frameChunk;
    struct Case {
        qint64 length;
        int frames;
    };
    const Case cases[] = {
        {whole.size(), 3},
        {whole.size() - 1, 2},                 // last frame one byte short
        {firstFrame + 2 * frameChunk + 8, 2},  // only the last frame's header
        {firstFrame + 2 * frameChunk + 3, 2},  // inside the last frame's header
        {firstFrame + frameChunk + 10, 1},     // inside the second frame
        {firstFrame + frameChunk, 1},
    };
    for (const Case& c : cases) {
        // A frame counts only if all of its 24 bytes are present; frame i is filled with byte i,
        // so the pixel check also confirms that order is kept.
        const std::optional<AviClip> clip = ParseAvi(whole.left(c.length));
        ASSERT_TRUE(clip) << c.length;
        ASSERT_EQ(clip->frames.size(), c.frames) << c.length;
        for (int i = 0; i < c.frames; ++i)
            EXPECT_EQ(clip->frames[i].pixel(0, 0), qRgb(i + 1, i + 1, i + 1)) << c.length;
    }
    // Cut before the first whole frame: nothing to show.
    EXPECT_FALSE(ParseAvi(whole.left(firstFrame + frameChunk - 1)));
}

TEST(AviReader, OnlyRegularFilesAreRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath("fifo.avi");
    // Three entries that are not regular files, each named .avi: a FIFO with no writer, a folder
    // and a symbolic link to /dev/null.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath("folder.avi");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString device = dir.filePath("device.avi");
    ASSERT_TRUE(QFile::link("/dev/null", device));
    const QString regular = dir.filePath("regular.avi");
    QFile file(regular);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(TinyAvi(24, 2, {Frame24(1)}));
    file.close();

    // A regular file with the same kind of content is accepted, so the refusals below come from
    // the kind of entry and not from its bytes.
    EXPECT_TRUE(ReadAviFile(regular));
    for (const QString& path : {fifo, folder, device}) {
        // A reader that waited for the FIFO's writer is handed a valid file.
        FifoUnblocker unblocker(fifo, TinyAvi(24, 2, {Frame24(1)}));
        QString why;
        EXPECT_FALSE(ReadAviFile(path, &why)) << path.toStdString();
        EXPECT_FALSE(why.isEmpty()) << path.toStdString();
    }
}
