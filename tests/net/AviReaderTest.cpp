/*
 * Tests the AVI reader and the widget that plays its frames. The helpers below build a tiny AVI in
 * memory from little-endian sizes wrapped in RIFF chunks and lists. This lets ParseAvi be fed
 * hand-made 24- and 32-bit frames as well as cut-off or unsupported input. ReadAviFile and
 * AviAnimation are checked against the shipped progress strip, with QTest::qWaitFor running the
 * event loop so the frames can advance.
 */
#include "AviAnimation.h"
#include "AviReader.h"

#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

const QString kBar = QStringLiteral(BRICKVAULT_ASSET_DIR "/animation/bar2.avi");

// RIFF stores numbers little-endian, so every size and header field goes through qToLittleEndian.
QByteArray U32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray U16(quint16 v)
{
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
}
// An odd body gets one pad byte so the next chunk starts on an even offset. The size field still
// gives the unpadded length.
QByteArray Chunk(const char* id, const QByteArray& body)
{
    QByteArray out = QByteArray(id, 4) + U32(body.size()) + body;
    if (body.size() % 2)
        out += '\0';
    return out;
}
// The list's size counts its four-byte type as well as the body.
QByteArray List(const char* kind, const char* type, const QByteArray& body)
{
    return QByteArray(kind, 4) + U32(body.size() + 4) + QByteArray(type, 4) + body;
}

// A 2 x 2 AVI of the given depth; height < 0 stores the rows top-down.
QByteArray TinyAvi(int bitCount, int height, const QList<QByteArray>& frames)
{
    // The first main-header field, 40000, is what the reader reports as microseconds per frame.
    QByteArray avih = U32(40000) + QByteArray(52, 0);
    QByteArray strh = QByteArray("vidsDIB ") + QByteArray(48, 0);
    // This is a 40-byte bitmap header: size, width 2, the height as given, one plane, the bit
    // count, no compression and 20 zero bytes. A negative height is stored as its two's
    // complement.
    QByteArray strf = U32(40) + U32(2) + U32(static_cast<quint32>(height)) + U16(1)
                    + U16(bitCount) + U32(0) + QByteArray(20, 0);
    QByteArray movi;
    for (const QByteArray& frame : frames)
        movi += Chunk("00dc", frame);
    return List("RIFF", "AVI ",
                List("LIST", "hdrl",
                     Chunk("avih", avih)
                         + List("LIST", "strl", Chunk("strh", strh) + Chunk("strf", strf)))
                    + List("LIST", "movi", movi));
}

} // namespace

TEST(AviReader, ReadsTheShippedProgressStrip)
{
    QString why;
    const std::optional<AviClip> clip = ReadAviFile(kBar, &why);
    ASSERT_TRUE(clip) << why.toStdString();
    EXPECT_EQ(clip->frames.size(), 34);
    EXPECT_EQ(clip->frameSize, QSize(189, 15));
    EXPECT_EQ(clip->microsecondsPerFrame, 50000);
    EXPECT_NE(clip->frames[0], clip->frames[17]); // it moves
}

// Each 2-pixel row of 6 bytes is padded to 8, a multiple of four. The reader must skip the padding
// and place the first stored row at the bottom.
TEST(AviReader, BottomUp24BitRowsArePaddedAndFlipped)
{
    // Bottom row first: blue, green (+2 pad bytes), then top row: red, white.
    const QByteArray frame = QByteArray("\xff\x00\x00\x00\xff\x00\x00\x00", 8)
                           + QByteArray("\x00\x00\xff\xff\xff\xff\x00\x00", 8);
    const std::optional<AviClip> clip = ParseAvi(TinyAvi(24, 2, {frame}));
    ASSERT_TRUE(clip);
    const QImage& image = clip->frames[0];
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(0, 1), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(1, 1), qRgb(0, 255, 0));
    EXPECT_EQ(clip->microsecondsPerFrame, 40000);
}

TEST(AviReader, TopDown32BitFrames)
{
    // At 32 bits a row is 8 bytes with no padding. The expected colours show each pixel stored as
    // blue, green, red, then an unused byte.
    const QByteArray frame("\x01\x02\x03\x00\x04\x05\x06\x00\x07\x08\x09\x00\x0a\x0b\x0c\x00", 16);
    const std::optional<AviClip> clip = ParseAvi(TinyAvi(32, -2, {frame, frame}));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frames.size(), 2);
    EXPECT_EQ(clip->frames[0].pixel(0, 0), qRgb(3, 2, 1));
    EXPECT_EQ(clip->frames[0].pixel(1, 1), qRgb(12, 11, 10));
}

TEST(AviReader, RefusesWhatItCannotShow)
{
    EXPECT_FALSE(ParseAvi(""));
    EXPECT_FALSE(ParseAvi("RIFF\x04\x00\x00\x00WAVE"));
    EXPECT_FALSE(ParseAvi(TinyAvi(8, 2, {QByteArray(8, 0)})));  // palette frames
    EXPECT_FALSE(ParseAvi(TinyAvi(24, 2, {QByteArray(3, 0)}))); // frame too short
    EXPECT_FALSE(ReadAviFile("/nonexistent/bar2.avi"));
    const QByteArray whole = TinyAvi(24, 2, {QByteArray(16, 0)});
    // Each shorter prefix is fed in turn. The results go unchecked; only that every call returns
    // matters.
    for (int cut = 0; cut < whole.size(); ++cut)
        ParseAvi(whole.left(cut)); // never reads past the end
}

TEST(AviAnimation, PlaysInALoopAndRestsOnTheFirstFrame)
{
    QWidget window;
    AviAnimation animation(&window);
    // The geometry given is smaller than the clip, and Open is expected to resize the widget to
    // the 189 by 15 frame size.
    animation.setGeometry(32, 32, 100, 10);
    ASSERT_TRUE(animation.Open(kBar));
    EXPECT_EQ(animation.size(), QSize(189, 15));
    EXPECT_EQ(animation.FrameCount(), 34);
    EXPECT_EQ(animation.FrameIntervalMs(), 50);
    EXPECT_FALSE(animation.Active());
    animation.Start();
    EXPECT_TRUE(animation.Active());
    // Reaching frame 33, the last of 34, and then frame 0 shows that playback wraps around. Each
    // wait gives up after 20 s.
    EXPECT_TRUE(QTest::qWaitFor([&] { return animation.CurrentFrame() == 33; }, 20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return animation.CurrentFrame() == 0; }, 20000));
    animation.Stop();
    EXPECT_FALSE(animation.Active());
    EXPECT_EQ(animation.CurrentFrame(), 0);
}

TEST(AviAnimation, UnreadableFileLeavesItEmpty)
{
    AviAnimation animation;
    EXPECT_FALSE(animation.Open("/nonexistent/bar2.avi"));
    animation.Start();
    EXPECT_FALSE(animation.Active());
    EXPECT_EQ(animation.FrameCount(), 0);
}
