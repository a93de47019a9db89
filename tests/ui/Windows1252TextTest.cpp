// The windows' side of the 8-bit texts: Windows-1252 bytes to Qt strings and back.
#include "Windows1252Text.h"

#include <gtest/gtest.h>

using namespace brickvault;

// Bytes 0x80 to 0x9F take their Windows-1252 characters rather than the Latin-1 control codes.
TEST(Windows1252Text, BytesShowAsTheirWindows1252Characters)
{
    EXPECT_EQ(FromWindows1252("\x80 5"), QString::fromUtf16(u"\u20AC 5"));
    EXPECT_EQ(FromWindows1252("C\x9Cur"), QString::fromUtf16(u"C\u0153ur"));
    // 0x81 has no Windows-1252 character and comes through as U+0081.
    EXPECT_EQ(FromWindows1252("J\xF6rg\x81"), QString::fromUtf16(u"J\u00F6rg\u0081"));
    // Built with an explicit length so the NUL stays in and converts to one character.
    EXPECT_EQ(FromWindows1252(std::string("a\0b", 3)).size(), 3);
}

TEST(Windows1252Text, TextGoesBackToTheSameBytes)
{
    EXPECT_EQ(ToWindows1252(QString::fromUtf16(u"\u20AC 5")), "\x80 5");
    EXPECT_EQ(ToWindows1252(QString::fromUtf16(u"C\u0153ur")), "C\x9Cur");
    // Characters with no Windows-1252 byte become '?', and the emoji's surrogate pair yields only
    // one.
    EXPECT_EQ(ToWindows1252(QString::fromUtf16(u"\u4E2D\U0001F600.")), "??.");
}
