// The eight settings through a real settings file.
#include "FileError.h"
#include "ScratchDir.h"
#include "Settings.h"

#include <gtest/gtest.h>

using brickvault::ReadSettings;
using brickvault::Settings;
using brickvault::WriteSettings;

namespace {

bool operator==(const Settings& a, const Settings& b)
{
    return a.MusicOn == b.MusicOn && a.SoundOn == b.SoundOn && a.FirstStarted == b.FirstStarted
        && a.OnlineSubmit == b.OnlineSubmit && a.AutomaticSubmit == b.AutomaticSubmit
        && a.UseProxy == b.UseProxy && a.ProxyServer == b.ProxyServer
        && a.ProxyPort == b.ProxyPort;
}

const char* const kFirstRunFile =
    "[brickvault]\r\n"
    "musicon=1\r\n"
    "soundon=1\r\n"
    "Firststarted=0\r\n"
    "Online score submitting=1\r\n"
    "Automatic Submitting=0\r\n"
    "Use Proxy=0\r\n"
    "Proxy server=\r\n"
    "Proxy port=1\r\n";

} // namespace

TEST(SettingsFile, MissingFileGivesDefaultsAndIsNotCreated)
{
    ScratchDir dir;
    EXPECT_TRUE(ReadSettings(dir.File("settings.dat")) == Settings{});
    EXPECT_FALSE(std::filesystem::exists(dir.File("settings.dat")));
    EXPECT_TRUE(ReadSettings(dir.Path()) == Settings{}); // a directory reads as no file
}

TEST(SettingsFile, FirstRunWritesTheNineLines)
{
    ScratchDir dir;
    Settings settings = ReadSettings(dir.File("settings.dat"));
    settings.FirstStarted = false; // the first-run notice has been shown
    WriteSettings(dir.File("settings.dat"), settings);
    EXPECT_EQ(ReadBytes(dir.File("settings.dat")), kFirstRunFile);
}

TEST(SettingsFile, RoundTripOfEveryValue)
{
    ScratchDir dir;
    Settings settings;
    settings.MusicOn = false;
    settings.SoundOn = false;
    settings.FirstStarted = false;
    settings.OnlineSubmit = false;
    settings.AutomaticSubmit = true;
    settings.UseProxy = true;
    settings.ProxyServer = "pr\xF6xy.example"; // Latin-1 o with umlaut
    settings.ProxyPort = 99999;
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
               std::string("[brickvault]\r\nProxy port=") + GetParam().value + "\r\n");
    EXPECT_EQ(ReadSettings(dir.File("settings.dat")).ProxyPort, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsPort, testing::ValuesIn(kPortCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFile, WriteFailureNamesThePathAsGiven)
{
    ScratchDir dir;
    const std::string path = dir.File("missing-folder/settings.dat");
    try {
        WriteSettings(path, Settings{});
        FAIL() << "the write should fail";
    } catch (const brickvault::FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
    }
}
