// The eight settings through a real settings file.
#include "FileError.h"
#include "ScratchDir.h"
#include "Settings.h"
#include "support/SettingsFileText.h"

#include <gtest/gtest.h>

using brickvault::ReadSettings;
using brickvault::Settings;
using brickvault::WriteSettings;

namespace {

// Two settings are equal only when all eight fields match: the three flags at the top level and
// the five under online.
bool operator==(const Settings& a, const Settings& b)
{
    return a.musicOn == b.musicOn && a.soundOn == b.soundOn && a.firstStarted == b.firstStarted
        && a.online.submit == b.online.submit && a.online.automaticSubmit == b.online.automaticSubmit
        && a.online.useProxy == b.online.useProxy && a.online.proxyServer == b.online.proxyServer
        && a.online.proxyPort == b.online.proxyPort;
}

// The exact bytes of the file after a first run, with default settings except that firstStarted is
// false; other tests build their expected text by patching this string in place.
const std::string kFirstRunFile = brickvault::testing::SettingsFile({.firstStarted = false});

} // namespace

TEST(SettingsFile, MissingFileGivesDefaultsAndIsNotCreated)
{
    ScratchDir dir;
    EXPECT_TRUE(ReadSettings(dir.File("settings.dat")) == Settings{});
    // Reading alone never creates the file; only WriteSettings does.
    EXPECT_FALSE(std::filesystem::exists(dir.File("settings.dat")));
    // A path that names a directory also reads as defaults, with no error thrown.
    EXPECT_TRUE(ReadSettings(dir.Path()) == Settings{}); // a directory reads as no file
}

TEST(SettingsFile, FirstRunWritesTheNineLines)
{
    ScratchDir dir;
    Settings settings = ReadSettings(dir.File("settings.dat"));
    settings.firstStarted = false; // the first-run notice has been shown
    WriteSettings(dir.File("settings.dat"), settings);
    // Reading defaults and clearing firstStarted must produce exactly the shared first-run text,
    // byte for byte.
    EXPECT_EQ(ReadBytes(dir.File("settings.dat")), kFirstRunFile);
}

TEST(SettingsFile, RoundTripOfEveryValue)
{
    ScratchDir dir;
    Settings settings;
    settings.musicOn = false;
    settings.soundOn = false;
    settings.firstStarted = false;
    settings.online.submit = false;
    settings.online.automaticSubmit = true;
    settings.online.useProxy = true;
    settings.online.proxyServer = "pr\xF6xy.example"; // Windows-1252 o with umlaut
    // 99999 is the top of the accepted range: the port cases below pull 100000 down to it, so a
    // round trip of 99999 keeps it unchanged.
    settings.online.proxyPort = 99999;
    WriteSettings(dir.File("settings.dat"), settings);
    EXPECT_TRUE(ReadSettings(dir.File("settings.dat")) == settings);
}

TEST(SettingsFile, KeysInTheFileAreUpdatedInPlaceAndMissingOnesAppendedInOrder)
{
    ScratchDir dir;
    WriteBytes(dir.File("settings.dat"),
               "[window]\r\nleft=3\r\n\r\n[Brickvault]\r\nPROXY PORT=8080\r\nsoundon=0\r\n\r\n"
               "[other]\r\nmusicon=0\r\n");
    WriteSettings(dir.File("settings.dat"), Settings{});
    // The two found keys keep their spelling and position and get the default values 1 and 1. The
    // six missing keys follow them in a fixed order, before the blank line that ends the section.
    EXPECT_EQ(ReadBytes(dir.File("settings.dat")),
              "[window]\r\nleft=3\r\n\r\n[Brickvault]\r\nPROXY PORT=1\r\nsoundon=1\r\n"
              "musicon=1\r\nFirststarted=1\r\nOnline score submitting=1\r\n"
              "Automatic Submitting=0\r\nUse Proxy=0\r\nProxy server=\r\n\r\n"
              "[other]\r\nmusicon=0\r\n");
}

namespace {

struct PortCase {
    const char* name;
    const char* value;
    int expected;
};

// Zero, negative, non-numeric and empty values read as 1, and anything above 99999 reads as 99999.
// "0x50" reads as 80, so a 0x prefix is taken as hexadecimal.
const PortCase kPortCases[] = {
    {"InRange", "8080", 8080},   {"Hex", "0x50", 80},          {"Zero", "0", 1},
    {"Negative", "-5", 1},       {"AboveRange", "100000", 99999}, {"Huge", "2147483647", 99999},
    {"NotANumber", "abc", 1},    {"Empty", "", 1},
};

class SettingsPort : public testing::TestWithParam<PortCase> {};

} // namespace

TEST_P(SettingsPort, PulledIntoRange)
{
    ScratchDir dir;
    WriteBytes(dir.File("settings.dat"),
               brickvault::testing::SettingsFileWith({{"Proxy port", GetParam().value}}));
    EXPECT_EQ(ReadSettings(dir.File("settings.dat")).online.proxyPort, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsPort, testing::ValuesIn(kPortCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFile, WriteFailureNamesThePathAsGiven)
{
    ScratchDir dir;
    // The folder does not exist, so opening for writing fails. The message must carry this path
    // exactly as it was passed.
    const std::string path = dir.File("missing-folder/settings.dat");
    try {
        WriteSettings(path, Settings{});
        FAIL() << "the write should fail";
    } catch (const brickvault::FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
    }
}

TEST(SettingsFile, ByteOrderMarkIsSkippedOnReadingAndKeptOnWriting)
{
    ScratchDir dir;
    const std::string path = dir.File("settings.dat");
    // The three bytes EF BB BF are the UTF-8 byte order mark. The two replaced lengths, 9 and 12,
    // are the lengths of "soundon=1" and "Proxy port=1".
    std::string withMark = "\xEF\xBB\xBF" + kFirstRunFile;
    withMark.replace(withMark.find("soundon=1"), 9, "soundon=0");
    withMark.replace(withMark.find("Proxy port=1"), 12, "Proxy port=8080");
    WriteBytes(path, withMark);

    Settings settings = ReadSettings(path);
    EXPECT_FALSE(settings.soundOn);
    EXPECT_EQ(settings.online.proxyPort, 8080);
    EXPECT_FALSE(settings.firstStarted);

    WriteSettings(path, settings);
    // Had the header after the mark gone unrecognised, the write would have appended a second
    // [Brickvault] section, and the bytes would differ.
    EXPECT_EQ(ReadBytes(path), withMark); // one section, the mark in front
}

namespace {

struct AwkwardValueCase {
    const char* name;
    std::string value;
};

// Each value is one the reader could plausibly alter: quotes in pairs or alone, surrounding
// blanks, carriage returns, or the = and ; characters.
const AwkwardValueCase kAwkwardValues[] = {
    {"Plain", "proxy.example"},
    {"DoubleQuotedTwice", "\"\"a\"\""},
    {"DoubleQuoted", "\"a\""},
    {"SingleQuoted", "'a'"},
    {"JustTwoQuotes", "\"\""},
    {"OneQuote", "\""},
    {"MismatchedQuotes", "\"a'"},
    {"QuoteOnlyAtTheStart", "\"a"},
    {"LeadingSpace", " a"},
    {"TrailingSpace", "a "},
    {"LeadingTab", "\ta"},
    {"OnlySpaces", "   "},
    {"SpacesAroundQuotes", " \"a\" "},
    {"CarriageReturnInside", "a\rb"},
    {"CarriageReturnAtTheEnd", "a\r"},
    {"OnlyACarriageReturn", "\r"},
    {"EqualsAndSemicolon", "a=b;c"},
    {"Empty", ""},
};

class SettingsProxyServer : public testing::TestWithParam<AwkwardValueCase> {};

} // namespace

// Whatever the player typed comes back from the file the same, start after
// start, and the file settles after the first save.
TEST_P(SettingsProxyServer, ReadsBackTheSameAfterEachSave)
{
    ScratchDir dir;
    const std::string path = dir.File("settings.dat");
    Settings settings;
    settings.online.proxyServer = GetParam().value;
    WriteSettings(path, settings);
    // The bytes of the first save, to compare with a later save.
    const std::string firstFile = ReadBytes(path);
    EXPECT_EQ(ReadSettings(path).online.proxyServer, GetParam().value);

    WriteSettings(path, ReadSettings(path));
    EXPECT_EQ(ReadSettings(path).online.proxyServer, GetParam().value);
    // Saving what was read must give identical bytes. Otherwise quoting would pile up from start
    // to start.
    EXPECT_EQ(ReadBytes(path), firstFile);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsProxyServer, testing::ValuesIn(kAwkwardValues),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

struct WrittenValueCase {
    const char* name;
    std::string value;
    std::string line;
};

// Ordinary values go into the file unchanged; only values the reader would
// change are put in double quotes.
const WrittenValueCase kWrittenValues[] = {
    {"Host", "proxy.example", "Proxy server=proxy.example"},
    {"InnerSpace", "a b", "Proxy server=a b"},
    {"QuoteInside", "a\"b", "Proxy server=a\"b"},
    {"Empty", "", "Proxy server="},
    {"DoubleQuoted", "\"a\"", "Proxy server=\"\"a\"\""},
    {"LeadingSpace", " a", "Proxy server=\" a\""},
};

class SettingsProxyServerLine : public testing::TestWithParam<WrittenValueCase> {};

} // namespace

TEST_P(SettingsProxyServerLine, AsWritten)
{
    ScratchDir dir;
    Settings settings;
    settings.online.proxyServer = GetParam().value;
    WriteSettings(dir.File("settings.dat"), settings);
    std::string expected = kFirstRunFile;
    // "Proxy server=" is 13 characters, and the case's whole line replaces it. For example, " a"
    // becomes Proxy server=" a", while a plain host goes in unchanged.
    expected.replace(expected.find("Proxy server="), 13, GetParam().line);
    // These settings keep the default firstStarted, which is true, so the first-run text's 0 (14
    // characters with its key) is set back to 1.
    expected.replace(expected.find("Firststarted=0"), 14, "Firststarted=1");
    EXPECT_EQ(ReadBytes(dir.File("settings.dat")), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsProxyServerLine, testing::ValuesIn(kWrittenValues),
                         [](const auto& info) { return std::string(info.param.name); });
