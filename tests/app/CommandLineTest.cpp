// What the program makes of its command line before it opens a window.
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using brickvault::CommandLine;
using brickvault::ParseCommandLine;

namespace {

CommandLine Parse(std::initializer_list<const char*> arguments)
{
    std::vector<const char*> argv{"brickvault"};
    argv.insert(argv.end(), arguments);
    return ParseCommandLine(int(argv.size()), argv.data());
}

struct Case {
    std::initializer_list<const char*> arguments;
    CommandLine::Action action;
};

TEST(CommandLine, OwnOptionsQtOptionsAndTheRest)
{
    using A = CommandLine::Action;
    const Case cases[] = {
        {{}, A::Play},
        {{"--help"}, A::Help},
        {{"-h"}, A::Help},
        {{"--version"}, A::Version},
        {{"-platform", "offscreen", "--version"}, A::Version},
        // Qt's options, with one dash or two, go on to the application.
        {{"-platform", "xcb"}, A::Play},
        {{"--platform", "offscreen"}, A::Play},
        {{"-display", ":3", "-reverse", "-style", "fusion"}, A::Play},
        {{"-style=fusion", "-qwindowgeometry", "400x300+0+0"}, A::Play},
        // Everything else is refused, before anything starts.
        {{"--bogus"}, A::Refuse},
        {{"--bogus", "--help"}, A::Refuse},
        {{"-platform"}, A::Refuse},
        {{"-x"}, A::Refuse},
        {{"-"}, A::Refuse},
        {{"highscore.dat"}, A::Refuse},
        {{"--help=1"}, A::Refuse},
        {{"--show-error"}, A::Refuse},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const char* a : c.arguments)
            shown += std::string(a) + " ";
        const CommandLine line = Parse(c.arguments);
        EXPECT_EQ(int(line.action), int(c.action)) << shown;
        if (line.action == A::Refuse) {
            EXPECT_FALSE(line.text.empty()) << shown;
            EXPECT_EQ(line.text.find('\n'), std::string::npos) << "one line: " << line.text;
        }
    }
}

TEST(CommandLine, ShowErrorCarriesItsText)
{
    EXPECT_EQ(Parse({"--show-error", "cannot write to /x"}).text, "cannot write to /x");
    EXPECT_EQ(Parse({"--show-error=a b"}).text, "a b");
    EXPECT_EQ(int(Parse({"--show-error", "t"}).action), int(CommandLine::Action::ShowError));
}

TEST(CommandLine, HelpNamesTheKeysTheFilesAndTheOnlineSettings)
{
    const std::string help = brickvault::HelpText();
    for (const char* part : {"Usage: brickvault", "--help", "--version", "F2", "F9", "F10",
                             "$XDG_DATA_HOME/brickvault", "~/.local/share/brickvault",
                             "highscore.dat", "settings.dat", "Online scores:"})
        EXPECT_NE(help.find(part), std::string::npos) << part;
}

TEST(CommandLine, HelpListsTheKeysOfTheCommandTableBesideEachOther)
{
    const std::string help = brickvault::HelpText();
    const std::size_t start = help.find("Keys:\n");
    const std::size_t end = help.find("\nFiles:\n");
    ASSERT_NE(start, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(help.substr(start, end - start),
              "Keys:\n"
              "  Left, Right  move the block        F1  About           F6   Exit\n"
              "  Up           turn the block        F2  New game        F7   Music on/off\n"
              "  Down         push it one row down  F3  Pause/Resume    F8   Sound on/off\n"
              "               (one point)           F4  Reset scores    F9   Online settings\n"
              "                                     F5  High scores     F10  Online list\n");
}

} // namespace
