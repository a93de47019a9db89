// The 8-bit code page of names and settings texts: every byte decodes to one
// character and encodes back to itself; characters without a byte become "?".
#include "Windows1252.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace brickvault;

TEST(Windows1252, EveryByteSurvivesADecodeAndEncode)
{
    for (int byte = 0; byte <= 0xFF; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        const std::u16string text = windows1252::Decode(one);
        ASSERT_EQ(text.size(), 1u) << "byte " << byte;
        EXPECT_EQ(windows1252::Encode(text), one) << "byte " << byte;
    }
}

TEST(Windows1252, AllBytesInOneTextRoundTrip)
{
    std::string all;
    for (int byte = 0; byte <= 0xFF; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(windows1252::Encode(windows1252::Decode(all)), all);
}

struct ByteCase {
    unsigned byte;
    char16_t character;
};

void PrintTo(const ByteCase& c, std::ostream* os)
{
    *os << std::hex << "byte 0x" << c.byte << " <-> U+" << unsigned(c.character);
}

class Windows1252Bytes : public testing::TestWithParam<ByteCase> {};

TEST_P(Windows1252Bytes, DecodeAndEncodeAgree)
{
    const ByteCase& c = GetParam();
    EXPECT_EQ(windows1252::ToUnicode(static_cast<std::uint8_t>(c.byte)), c.character);
    const auto byte = windows1252::ByteOf(c.character);
    ASSERT_TRUE(byte.has_value());
    EXPECT_EQ(*byte, c.byte);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Windows1252Bytes,
    testing::Values(
        ByteCase{0x00, u'\u0000'}, ByteCase{0x41, u'A'}, ByteCase{0x7F, u'\u007F'},
        ByteCase{0x80, u'\u20AC'},  // euro sign
        ByteCase{0x8A, u'\u0160'},  // S with caron
        ByteCase{0x8C, u'\u0152'},  // OE
        ByteCase{0x92, u'\u2019'},  // right single quotation mark
        ByteCase{0x96, u'\u2013'},  // en dash
        ByteCase{0x99, u'\u2122'},  // trade mark
        ByteCase{0x9C, u'\u0153'},  // oe
        ByteCase{0x9F, u'\u0178'},  // Y with diaeresis
        // The five bytes the code page leaves undefined keep their own number.
        ByteCase{0x81, u'\u0081'}, ByteCase{0x8D, u'\u008D'}, ByteCase{0x8F, u'\u008F'},
        ByteCase{0x90, u'\u0090'}, ByteCase{0x9D, u'\u009D'},
        ByteCase{0xA0, u'\u00A0'}, ByteCase{0xE9, u'\u00E9'}, ByteCase{0xF6, u'\u00F6'},
        ByteCase{0xFF, u'\u00FF'}));

struct EncodeCase {
    std::u16string text;
    std::string bytes;
};

void PrintTo(const EncodeCase& c, std::ostream* os) { *os << c.bytes; }

class Windows1252Encode : public testing::TestWithParam<EncodeCase> {};

TEST_P(Windows1252Encode, CharactersWithoutAByteBecomeAQuestionMark)
{
    EXPECT_EQ(windows1252::Encode(GetParam().text), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Windows1252Encode,
    testing::Values(
        EncodeCase{u"Top Player", "Top Player"},
        EncodeCase{u"\u20AC5 \u0153uvre", "\x80" "5 \x9C" "uvre"},
        EncodeCase{u"J\u00F6rg", "J\xF6rg"},
        // C1 controls the code page replaced by printable characters.
        EncodeCase{u"\u0080\u009C", "??"},
        EncodeCase{u"\u4E2D\u0410", "??"},          // CJK and Cyrillic
        EncodeCase{u"a\U0001F600b", "a?b"},         // one "?" for a surrogate pair
        EncodeCase{u"a\xD83D" u"b", "a?b"},         // a high surrogate alone
        EncodeCase{u"a\xDE00", "a?"},               // a low surrogate alone
        EncodeCase{u"", ""}));

TEST(Windows1252, DecodeGivesOneCharacterPerByte)
{
    EXPECT_EQ(windows1252::Decode("\x80 \x9C\x81"), u"\u20AC \u0153\u0081");
}
