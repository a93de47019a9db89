// Reading values from settings text: names without regard to case, text
// values trimmed and unquoted, integers in decimal or hex, defaults for
// anything else.
#include "IniFile.h"

#include <gtest/gtest.h>

using brickvault::IniFile;

namespace {

enum class Kind { Bool, Integer, Text };

struct ReadCase {
    const char* name;
    std::string file;
    const char* key;
    Kind kind;
    // For Bool cases the fallback doubles as the default: nonzero means true.
    std::int32_t fallback; // Bool: 1 = true
    std::string expected;  // Bool "1"/"0", Integer in decimal, or the text
};

// Returns every result as text so one expected column serves all three kinds.
std::string Read(const ReadCase& c)
{
    const IniFile ini(c.file);
    switch (c.kind) {
    case Kind::Bool:
        // The value is read as an integer. Any nonzero number, such as 2 or -1, is true and zero
        // is false. Text that is no number, like "true" or an empty value, gives the default.
        return ini.ReadBool("brickvault", c.key, c.fallback != 0) ? "1" : "0";
    case Kind::Integer:
        // Accepted: an optional sign, then decimal digits or hex after "$", "0x", "0X" or "x"
        // ("-$10" is -16), optionally in quotes. A prefix alone, a stray character, or a value
        // outside the signed 32-bit range gives the fallback. For example 2147483648, one past the
        // maximum, reads as 1.
        return std::to_string(ini.ReadInteger("brickvault", c.key, c.fallback));
    case Kind::Text:
        break;
    }
    // Text is trimmed, then one matching pair of single or double quotes is removed and blanks
    // inside are kept; mismatched quotes stay. Only the line end is dropped, so "a\rb\r\r\n" gives
    // "a\rb\r". Equals signs after the first belong to the value, and 3000 characters are cut to
    // 2047. "fallback" shows when the key is missing.
    return ini.ReadString("brickvault", c.key, "fallback");
}

const std::string kSection = "[brickvault]\r\n";

// Section and key names match without regard to case or surrounding blanks, also after a byte
// order mark. Only keys between the header and the next header count, and a line starting with ";"
// is no key. With duplicates the first key wins, and a repeated header of the same section is not
// searched.
const ReadCase kReadCases[] = {
    // Where the value is found.
    {"Plain", kSection + "soundon=0\r\n", "soundon", Kind::Bool, 1, "0"},
    {"LineFeedOnly", "[brickvault]\nsoundon=0\n", "soundon", Kind::Bool, 1, "0"},
    {"NoFinalLineEnd", kSection + "soundon=0", "soundon", Kind::Bool, 1, "0"},
    {"SectionInOtherCase", "[BrickVault]\r\nsoundon=0\r\n", "soundon", Kind::Bool, 1, "0"},
    {"KeyInOtherCase", kSection + "SOUNDON=0\r\n", "soundon", Kind::Bool, 1, "0"},
    {"BlanksAroundNames", "[ brickvault ]\r\n  soundon =0\r\n", "soundon", Kind::Bool, 1, "0"},
    {"AfterAByteOrderMark", "\xEF\xBB\xBF" + kSection + "soundon=0\r\n", "soundon", Kind::Bool, 1, "0"},
    {"MissingKey", kSection + "musicon=0\r\n", "soundon", Kind::Bool, 1, "1"},
    {"MissingSection", "[other]\r\nsoundon=0\r\n", "soundon", Kind::Bool, 1, "1"},
    {"EmptyFile", "", "soundon", Kind::Bool, 1, "1"},
    {"KeyBeforeAnySection", "soundon=0\r\n" + kSection, "soundon", Kind::Bool, 1, "1"},
    {"KeyOfTheNextSection", kSection + "[other]\r\nsoundon=0\r\n", "soundon", Kind::Bool, 1, "1"},
    {"CommentIsNoKey", kSection + ";soundon=0\r\n", "soundon", Kind::Bool, 1, "1"},
    {"FirstDuplicateKeyWins", kSection + "soundon=0\r\nsoundon=1\r\n", "soundon", Kind::Bool, 1, "0"},
    {"FirstDuplicateSectionWins", kSection + "x=1\r\n" + kSection + "soundon=0\r\n", "soundon",
     Kind::Bool, 1, "1"},
    // Booleans are integers.
    {"WordTrueGivesDefaultTrue", kSection + "soundon=true\r\n", "soundon", Kind::Bool, 1, "1"},
    {"WordTrueGivesDefaultFalse", kSection + "soundon=true\r\n", "soundon", Kind::Bool, 0, "0"},
    {"EmptyGivesDefault", kSection + "soundon=\r\n", "soundon", Kind::Bool, 1, "1"},
    {"TwoIsTrue", kSection + "musicon=2\r\n", "musicon", Kind::Bool, 0, "1"},
    {"MinusOneIsTrue", kSection + "musicon=-1\r\n", "musicon", Kind::Bool, 0, "1"},
    {"BlanksAroundZero", kSection + "musicon=  0  \r\n", "musicon", Kind::Bool, 1, "0"},
    // Integers.
    {"Decimal", kSection + "Proxy port=8080\r\n", "Proxy port", Kind::Integer, 1, "8080"},
    {"PlusSign", kSection + "Proxy port=+12\r\n", "Proxy port", Kind::Integer, 1, "12"},
    {"Negative", kSection + "Proxy port=-12\r\n", "Proxy port", Kind::Integer, 1, "-12"},
    {"HexDollar", kSection + "Proxy port=$50\r\n", "Proxy port", Kind::Integer, 1, "80"},
    {"HexZeroX", kSection + "Proxy port=0x50\r\n", "Proxy port", Kind::Integer, 1, "80"},
    {"HexCapitalZeroX", kSection + "Proxy port=0X5a\r\n", "Proxy port", Kind::Integer, 1, "90"},
    {"HexX", kSection + "Proxy port=x50\r\n", "Proxy port", Kind::Integer, 1, "80"},
    {"HexNegative", kSection + "Proxy port=-$10\r\n", "Proxy port", Kind::Integer, 1, "-16"},
    {"HexPrefixAlone", kSection + "Proxy port=0x\r\n", "Proxy port", Kind::Integer, 1, "1"},
    {"Quoted", kSection + "Proxy port='80'\r\n", "Proxy port", Kind::Integer, 1, "80"},
    {"Letters", kSection + "Proxy port=abc\r\n", "Proxy port", Kind::Integer, 1, "1"},
    {"TrailingLetter", kSection + "Proxy port=80a\r\n", "Proxy port", Kind::Integer, 1, "1"},
    {"InnerSpace", kSection + "Proxy port=8 0\r\n", "Proxy port", Kind::Integer, 1, "1"},
    {"Decimals", kSection + "Proxy port=8.5\r\n", "Proxy port", Kind::Integer, 1, "1"},
    {"Int32Max", kSection + "Proxy port=2147483647\r\n", "Proxy port", Kind::Integer, 1, "2147483647"},
    {"Int32Min", kSection + "Proxy port=-2147483648\r\n", "Proxy port", Kind::Integer, 1, "-2147483648"},
    {"Overflow", kSection + "Proxy port=2147483648\r\n", "Proxy port", Kind::Integer, 1, "1"},
    {"Underflow", kSection + "Proxy port=-2147483649\r\n", "Proxy port", Kind::Integer, 1, "1"},
    {"HexOverflow", kSection + "Proxy port=$FFFFFFFF\r\n", "Proxy port", Kind::Integer, 1, "1"},
    {"HugeNumber", kSection + "Proxy port=99999999999999999999999\r\n", "Proxy port", Kind::Integer, 1, "1"},
    // Text.
    {"TextTrimmed", kSection + "Proxy server=  proxy.example  \r\n", "Proxy server", Kind::Text, 0, "proxy.example"},
    {"TextDoubleQuotes", kSection + "Proxy server=\" spaced \"\r\n", "Proxy server", Kind::Text, 0, " spaced "},
    {"TextSingleQuotes", kSection + "Proxy server='host'\r\n", "Proxy server", Kind::Text, 0, "host"},
    {"TextMismatchedQuotes", kSection + "Proxy server='host\"\r\n", "Proxy server", Kind::Text, 0, "'host\""},
    {"TextEmpty", kSection + "Proxy server=\r\n", "Proxy server", Kind::Text, 0, ""},
    {"TextWithCarriageReturns", kSection + "Proxy server=a\rb\r\r\n", "Proxy server", Kind::Text, 0, "a\rb\r"},
    {"TextWithEquals", kSection + "Proxy server=a=b\r\n", "Proxy server", Kind::Text, 0, "a=b"},
    {"TextMissing", kSection, "Proxy server", Kind::Text, 0, "fallback"},
    {"TextCutTo2047", kSection + "Proxy server=" + std::string(3000, 'h') + "\r\n", "Proxy server",
     Kind::Text, 0, std::string(2047, 'h')},
};

class IniRead : public testing::TestWithParam<ReadCase> {};

} // namespace

TEST_P(IniRead, Value)
{
    // IniFile is built from settings text directly, not from a path, so no file is involved.
    EXPECT_EQ(Read(GetParam()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, IniRead, testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });
