// What the program makes of its command line before it opens a window.
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

using brickvault::CommandLine;
using brickvault::ParseCommandLine;

namespace {

// Builds argv as main would get it, with the program name first, so the tested arguments start at
// argv[1].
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

// Each case checks the chosen action, and any refusal must also carry a non-empty message on a
// single line. An unknown option refuses even when --help follows it, an option that needs a value
// and has none refuses, and a bare word such as a file name is not accepted.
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
    // The error text is taken either from the next argument or from after "=", spaces included.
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
    // The slice runs from "Keys:" up to the newline before "Files:", so the expected text ends
    // with the table's last line break.
    const std::size_t start = help.find("Keys:\n");
    const std::size_t end = help.find("\nFiles:\n");
    ASSERT_NE(start, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    // The long description for Down puts "(one point)" on a line of its own, and the menu keys F1
    // to F10 form two columns beside the movement keys.
    EXPECT_EQ(help.substr(start, end - start),
              "Keys:\n"
              "  Left, Right  move the block        F1  About           F6   Exit\n"
              "  Up           turn the block        F2  New game        F7   Music on/off\n"
              "  Down         push it one row down  F3  Pause/Resume    F8   Sound on/off\n"
              "               (one point)           F4  Reset scores    F9   Online settings\n"
              "                                     F5  High scores     F10  Online list\n");
}

} // namespace

namespace {

// A translation for the tests: every text of the table found in `texts`
// (by its English), any other as written.
brickvault::TranslateText Translation(std::map<std::string, std::string> texts)
{
    // The first argument is ignored, so a text is looked up only by its English source and is
    // translated the same wherever it appears.
    return [texts = std::move(texts)](const char*, const char* source) {
        const auto found = texts.find(source);
        return found == texts.end() ? std::string(source) : found->second;
    };
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Only text that ends in a newline becomes a line; anything after the last newline is dropped.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// The display column at which `part` starts in `line`.
std::size_t ColumnOf(const std::string& line, const std::string& part)
{
    // Measures the display width of the text before part. Callers pass only parts that the line
    // contains, since a missing part would measure the whole line.
    return brickvault::ColumnsOf(std::string_view(line).substr(0, line.find(part)));
}

} // namespace

TEST(CommandLine, ColumnsCountWideEastAsianCharactersTwice)
{
    // Columns count characters, not bytes: "Über" is five bytes but four columns. Wide characters
    // count two, so "（得 1 分）" is 2+2+1+1+1+2+2 = 11.
    const std::pair<const char*, std::size_t> cases[] = {
        {"", 0},        {"abc", 3},          {"Über", 4},         {"Влево", 5},
        {"新游戏", 6},  {"ブロック", 8},     {"（得 1 分）", 11}, {"左、右", 6},
    };
    for (const auto& [text, columns] : cases)
        EXPECT_EQ(brickvault::ColumnsOf(text), columns) << text;
}

TEST(CommandLine, EveryTextComesThroughTheTranslation)
{
    const auto translate = Translation({
        {"Keys:", "Tasten:"},
        {"Left", "Links"},
        {"Right", "Rechts"},
        {"move the block", "Block verschieben"},
        {"New game", "Neues Spiel"},
        {"unknown option '%1'", "unbekannte Option „%1“"},
        {"Score server: none (no online list)", "Punkteserver: keiner"},
    });
    const std::string help = brickvault::HelpText(translate);
    for (const char* part : {"Tasten:\n", "  Links, Rechts  Block verschieben", "F2  Neues Spiel"})
        EXPECT_NE(help.find(part), std::string::npos) << part << "\n" << help;
    // With no arguments the command line carries no text, with or without a translation.
    EXPECT_EQ(Parse({}).text, "");
    std::vector<const char*> argv{"brickvault", "--bogus"};
    // The refusal message is the translated template with %1 replaced by the offending option.
    EXPECT_EQ(brickvault::ParseCommandLine(2, argv.data(), translate).text, "unbekannte Option „--bogus“");
    // The version text goes through the same translation, including the score-server line.
    EXPECT_NE(brickvault::VersionText(translate).find("\nPunkteserver: keiner\n"), std::string::npos);
}

TEST(CommandLine, KeysTooWideForATerminalPutTheMenuKeysBelowTheOthers)
{
    const auto translate = Translation({
        {"push it one row down (one point)", "Block eine Reihe nach unten schieben (ein Punkt)"},
        {"Reset scores", "Bestenliste leeren"},
        {"Online settings", "Online-Einstellungen"},
        {"Online list", "Online-Bestenliste"},
    });
    const std::vector<std::string> lines = Lines(brickvault::HelpText(translate));
    const auto at = [&](const std::string& part) {
        return std::find_if(lines.begin(), lines.end(),
                            [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    // Every line, in any translation, must fit in 79 display columns.
    for (const std::string& line : lines)
        EXPECT_LE(brickvault::ColumnsOf(line), 79u) << line;
    ASSERT_NE(at("Down"), lines.end());
    EXPECT_EQ(*at("Down"), "  Down         Block eine Reihe nach unten schieben (ein Punkt)");
    ASSERT_NE(at("F1 "), lines.end());
    // The F1 line comes after the Down line, so the menu keys have moved below the movement keys
    // instead of sitting beside them; F4 and F9 still share one line there.
    EXPECT_GT(at("F1 "), at("Down"));
    EXPECT_EQ(*at("F4 "), "  F4  Bestenliste leeren    F9   Online-Einstellungen");
}

TEST(CommandLine, WideCharactersKeepTheKeyColumnsAligned)
{
    const auto translate = Translation({
        {"Left", "左"}, {"Right", "右"}, {"Up", "上"}, {"Down", "下"}, {"%1, %2", "%1、%2"},
        {"move the block", "移动方块"}, {"turn the block", "旋转方块"},
        {"push it one row down (one point)", "将方块下推一行（得 1 分）"},
        {"About", "关于"}, {"New game", "新游戏"}, {"Pause/Resume", "暂停/继续"},
        {"Reset scores", "重置排行榜"}, {"High scores", "排行榜"}, {"Exit", "退出"},
        {"Music on/off", "音乐开/关"}, {"Sound on/off", "音效开/关"},
        {"Online settings", "在线设置"}, {"Online list", "在线排行榜"},
    });
    const std::vector<std::string> lines = Lines(brickvault::HelpText(translate));
    const auto keys = std::find(lines.begin(), lines.end(), "Keys:");
    const auto files = std::find(lines.begin(), lines.end(), "Files:");
    ASSERT_LT(keys, files);
    std::vector<std::size_t> secondColumn;
    // Only the lines from "Keys:" up to, but not including, "Files:" are checked.
    for (const std::string& line : std::vector<std::string>(keys, files)) {
        EXPECT_LE(brickvault::ColumnsOf(line), 79u) << line;
        for (const char* key : {"F6 ", "F7 ", "F8 ", "F9 ", "F10 "})
            if (line.find(key) != std::string::npos)
                secondColumn.push_back(ColumnOf(line, key));
    }
    // All five second-column keys must be found, and each must start at the same display column,
    // with wide characters counted twice.
    ASSERT_EQ(secondColumn.size(), 5u);
    for (std::size_t column : secondColumn)
        EXPECT_EQ(column, secondColumn[0]);
    // The expected line shows the key label taking only its own width of six columns, followed
    // directly by the two-space gap and with no menu key beside it.
    const auto block = std::find(lines.begin(), lines.end(), "  左、右  移动方块");
    EXPECT_NE(block, lines.end());
}
