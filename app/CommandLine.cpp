#include "CommandLine.h"

#include "BuildVersion.h"
#include "Commands.h"
#include "ScoreServer.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace brickvault {

namespace {

// Qt's own options, as the application object takes them with one dash or
// two: those followed by a value, and those on their own.
constexpr std::array<std::string_view, 14> kQtOptionsWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowtitle", "qwindowicon", "geometry", "title", "icon", "display", "style",
    "stylesheet", "session"};
constexpr std::array<std::string_view, 5> kQtFlags = {"reverse", "widgetcount", "nograb",
                                                      "dograb", "sync"};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name)
{
    for (std::string_view n : names)
        if (n == name)
            return true;
    return false;
}

CommandLine Refuse(std::string text) { return {CommandLine::Action::Refuse, std::move(text)}; }

// The key list's layout: the keys that steer the block on the left, their
// texts wrapped at kBlockTextWidth; the menu's keys in two columns beside.
constexpr std::size_t kBlockTextWidth = 20;
constexpr std::string_view kIndent = "  ";
constexpr std::string_view kKeyGap = "  ";
constexpr std::string_view kGapBeforeMenuKeys = "  ";
constexpr std::string_view kGapBetweenMenuColumns = "    ";

using Rows = std::vector<std::string>;

std::string PaddedTo(std::string text, std::size_t width)
{
    if (text.size() < width)
        text.resize(width, ' ');
    return text;
}

std::size_t WidthOf(const std::vector<std::string>& texts)
{
    std::size_t width = 0;
    for (const std::string& text : texts)
        width = std::max(width, text.size());
    return width;
}

Rows Wrapped(std::string_view text, std::size_t width)
{
    Rows lines(1);
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(' '), text.size());
        const std::string_view word = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!lines.back().empty() && lines.back().size() + 1 + word.size() > width)
            lines.emplace_back();
        if (!lines.back().empty())
            lines.back() += ' ';
        lines.back() += word;
    }
    return lines;
}

// Keys beside their texts; a text that wraps goes on under itself.
Rows KeyColumn(const std::vector<std::pair<std::string, std::string_view>>& keysAndTexts,
               std::size_t textWidth)
{
    std::vector<std::string> keys;
    for (const auto& [key, text] : keysAndTexts)
        keys.push_back(key);
    const std::size_t keyWidth = WidthOf(keys);
    Rows rows;
    for (const auto& [key, text] : keysAndTexts) {
        const Rows lines = Wrapped(text, textWidth);
        for (std::size_t i = 0; i < lines.size(); ++i)
            rows.push_back(PaddedTo(i == 0 ? key : std::string(), keyWidth) +
                           std::string(kKeyGap) + lines[i]);
    }
    return rows;
}

// The keys that steer the block; keys that do the same share a line.
Rows BlockKeyColumn()
{
    std::vector<std::pair<std::string, std::string_view>> groups;
    for (const CommandInfo& info : kCommands) {
        if (info.menu != Menu::None)
            continue;
        const auto same = std::find_if(groups.begin(), groups.end(),
                                       [&](const auto& group) { return group.second == info.keyHelp; });
        if (same != groups.end())
            same->first += ", " + std::string(info.key);
        else
            groups.emplace_back(std::string(info.key), info.keyHelp);
    }
    return KeyColumn(groups, kBlockTextWidth);
}

// F1 before F2 before F10; other names after the numbered keys.
bool KeyBefore(std::string_view a, std::string_view b)
{
    const auto number = [](std::string_view key) {
        return key.size() > 1 && key[0] == 'F' ? std::stoi(std::string(key.substr(1))) : 1000;
    };
    if (number(a) != number(b))
        return number(a) < number(b);
    return a < b;
}

// The menu's keys in key order, the first half in one column, the rest in another.
std::pair<Rows, Rows> MenuKeyColumns()
{
    std::vector<const CommandInfo*> items;
    for (const CommandInfo& info : kCommands)
        if (info.menu != Menu::None)
            items.push_back(&info);
    std::sort(items.begin(), items.end(),
              [](const CommandInfo* a, const CommandInfo* b) { return KeyBefore(a->key, b->key); });
    std::vector<std::pair<std::string, std::string_view>> first, second;
    for (std::size_t i = 0; i < items.size(); ++i)
        (i < (items.size() + 1) / 2 ? first : second).emplace_back(std::string(items[i]->key),
                                                                   items[i]->keyHelp);
    return {KeyColumn(first, std::string_view::npos), KeyColumn(second, std::string_view::npos)};
}

std::string KeyList()
{
    const Rows block = BlockKeyColumn();
    const auto [menuFirst, menuSecond] = MenuKeyColumns();
    const std::size_t blockWidth = WidthOf(block);
    const std::size_t menuWidth = WidthOf(menuFirst);
    const std::size_t rows = std::max({block.size(), menuFirst.size(), menuSecond.size()});
    std::string text;
    for (std::size_t row = 0; row < rows; ++row) {
        const auto cell = [row](const Rows& column) {
            return row < column.size() ? column[row] : std::string();
        };
        std::string line = std::string(kIndent) + PaddedTo(cell(block), blockWidth) +
                           std::string(kGapBeforeMenuKeys) + PaddedTo(cell(menuFirst), menuWidth) +
                           std::string(kGapBetweenMenuColumns) + cell(menuSecond);
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + '\n';
    }
    return text;
}

} // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h")
            return {CommandLine::Action::Help, {}};
        if (arg == "--version")
            return {CommandLine::Action::Version, {}};
        if (arg == "--show-error") {
            if (i + 1 >= argc)
                return Refuse("option --show-error needs a text");
            return {CommandLine::Action::ShowError, argv[i + 1]};
        }
        if (arg.starts_with("--show-error="))
            return {CommandLine::Action::ShowError, std::string(arg.substr(13))};
        if (arg.size() < 2 || arg[0] != '-')
            return Refuse("unexpected argument '" + std::string(arg) + "'");
        std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
        const std::size_t equals = name.find('=');
        if (equals != std::string_view::npos && (name.substr(0, equals) == "style" ||
                                                 name.substr(0, equals) == "stylesheet"))
            continue;
        if (Contains(kQtFlags, name))
            continue;
        if (Contains(kQtOptionsWithValue, name)) {
            if (i + 1 >= argc)
                return Refuse("option '" + std::string(arg) + "' needs a value");
            ++i;
            continue;
        }
        return Refuse("unknown option '" + std::string(arg) + "'");
    }
    return {};
}

std::string HelpText()
{
    std::string text =
        "Usage: brickvault [--help | --version]\n"
        "Brickvault, a falling-block puzzle game: blocks of four cells fall down a\n"
        "well 12 cells wide and 20 deep; fill whole rows to score.\n"
        "\n"
        "Options:\n"
        "  --help            show this text and end\n"
        "  --version         show the version and end\n"
        "  Qt's own options, such as -platform NAME, -display DISPLAY or -style NAME,\n"
        "  are taken as in every Qt program.\n"
        "\n"
        "Keys:\n";
    text += KeyList();
    text +=
        "\n"
        "Files:\n"
        "  Started as brickvault, the game works in $XDG_DATA_HOME/brickvault\n"
        "  (~/.local/share/brickvault by default), which it makes on the first start\n"
        "  and fills with its sounds, music and animation; there it keeps the ten\n"
        "  best scores (highscore.dat) and the settings (settings.dat).\n"
        "\n"
        "Online scores:\n";
    if (BuildHasOnlineScoreList()) {
        text += "  A new high score can go to the online list at ";
        text += kScoreServerBaseAddress;
        text += ".\n"
                "  Sending is on for a new player; F9 turns it off, makes it automatic\n"
                "  or sends through a proxy.\n";
    } else {
        text += "  This build names no score server, so sending is off for a new\n"
                "  player. F9 turns it on and sends through a proxy, for example to a\n"
                "  brickvault-scores server given as the proxy.\n";
    }
    return text;
}

std::string VersionText()
{
    std::string text = "brickvault " BRICKVAULT_VERSION "\n";
    if (BuildHasOnlineScoreList())
        text += std::string("Score server: ") + kScoreServerBaseAddress + "\n";
    else
        text += "Score server: none (no online list)\n";
    return text;
}

} // namespace brickvault
