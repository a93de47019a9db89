// Writing a key into settings text keeps everything else as it was.
#include "IniFile.h"

#include <gtest/gtest.h>

using brickvault::IniFile;

namespace {

struct WriteCase {
    const char* name;
    std::string before;
    std::string after; // after writing "Use Proxy" = 1 into [brickvault]
};

// The first matching key's line is rewritten in place as "name=value", keeping the file's spelling
// of the key but dropping blanks around it. A missing key goes right after the section's last key
// line, before trailing comments and blank lines. A missing section is appended at the end. Every
// line end becomes "\r\n", even on a last line that had none, and a leading byte order mark stays
// in front.
const WriteCase kWriteCases[] = {
    {"NoFile", "", "[brickvault]\r\nUse Proxy=1\r\n"},
    {"ReplacedInItsLine",
     "[brickvault]\r\nmusicon=0\r\nUse Proxy=0\r\nsoundon=1\r\n",
     "[brickvault]\r\nmusicon=0\r\nUse Proxy=1\r\nsoundon=1\r\n"},
    {"KeySpellingInTheFileKept",
     "[BRICKVAULT]\r\n  use proxy = 0\r\n",
     "[BRICKVAULT]\r\nuse proxy=1\r\n"},
    {"MissingKeyAfterLastKeyOfSection",
     "[brickvault]\r\nmusicon=1\r\n; end of section\r\n\r\n[other]\r\na=b\r\n",
     "[brickvault]\r\nmusicon=1\r\nUse Proxy=1\r\n; end of section\r\n\r\n[other]\r\na=b\r\n"},
    {"MissingKeyInEmptySection",
     "[brickvault]\r\n[other]\r\n",
     "[brickvault]\r\nUse Proxy=1\r\n[other]\r\n"},
    {"MissingSectionAtTheEnd",
     "; settings\r\n[other]\r\nUse Proxy=0\r\n",
     "; settings\r\n[other]\r\nUse Proxy=0\r\n[brickvault]\r\nUse Proxy=1\r\n"},
    {"OtherSectionsKeysAndLinesKept",
     "top line\r\n[a]\r\nUse Proxy=0\r\n[brickvault]\r\n# note\r\nodd line\r\nUse Proxy=0\r\nx = y \r\n[b]\r\nk=v\r\n",
     "top line\r\n[a]\r\nUse Proxy=0\r\n[brickvault]\r\n# note\r\nodd line\r\nUse Proxy=1\r\nx = y \r\n[b]\r\nk=v\r\n"},
    {"FirstDuplicateWritten",
     "[brickvault]\r\nUse Proxy=0\r\nUse Proxy=0\r\n",
     "[brickvault]\r\nUse Proxy=1\r\nUse Proxy=0\r\n"},
    {"ByteOrderMarkKept", "\xEF\xBB\xBF[brickvault]\r\nUse Proxy=0\r\n",
     "\xEF\xBB\xBF[brickvault]\r\nUse Proxy=1\r\n"},
    {"ByteOrderMarkAlone", "\xEF\xBB\xBF", "\xEF\xBB\xBF[brickvault]\r\nUse Proxy=1\r\n"},
    {"LastKeyLineWithoutEnd", "[brickvault]\r\nmusicon=1",
     "[brickvault]\r\nmusicon=1\r\nUse Proxy=1\r\n"},
    {"HeaderWithoutEnd", "[brickvault]", "[brickvault]\r\nUse Proxy=1\r\n"},
    {"OtherSectionWithoutEnd", "[other]\r\na=b\r", "[other]\r\na=b\r\n[brickvault]\r\nUse Proxy=1\r\n"},
    {"ReplacedLineEndedByLineFeedOnly", "[brickvault]\nUse Proxy=0\nx=1\n",
     "[brickvault]\r\nUse Proxy=1\r\nx=1\r\n"},
    {"LineFeedsBecomeCrLf", "[other]\na=b\n[brickvault]\nUse Proxy=0",
     "[other]\r\na=b\r\n[brickvault]\r\nUse Proxy=1\r\n"},
};

class IniWrite : public testing::TestWithParam<WriteCase> {};

} // namespace

TEST_P(IniWrite, ChangesOnlyThatKey)
{
    IniFile ini(GetParam().before);
    // WriteBool stores true as 1, which is the value each "after" text expects.
    ini.WriteBool("brickvault", "Use Proxy", true);
    EXPECT_EQ(ini.Text(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Cases, IniWrite, testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A line feed would end the line; a carriage return inside the value does
// not, and is kept.
TEST(IniWrite, LineFeedsInATextValueAreDroppedCarriageReturnsKept)
{
    // A default IniFile holds no text, so the section and key are both created.
    IniFile ini;
    ini.WriteString("brickvault", "Proxy server", "a\r\nb");
    // Of "a\r\nb" only the line feed is dropped, giving the value "a\rb", and the line then ends
    // with "\r\n".
    EXPECT_EQ(ini.Text(), "[brickvault]\r\nProxy server=a\rb\r\n");
}
