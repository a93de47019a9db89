/*
 * Turns argv into a CommandLine action and builds the help and version texts, every visible string
 * passing through a TranslateText function. ParseCommandLine reads the arguments left to right,
 * stops at the first one that decides the action, and steps over Qt's own options together with
 * their values. HelpText joins the usage, a key list and the online-score section. The key list
 * comes from kCommands: the keys that steer the block sit in a narrow wrapped column, with the
 * menu's keys in two columns beside it. Widths are counted in terminal columns by ColumnsOf, so
 * wide East Asian characters count twice and the columns still line up.
 */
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
// Matched by exact name after the dashes; unlike the options with a value, these take no following
// argument.
constexpr std::array<std::string_view, 5> kQtFlags = {"reverse", "widgetcount", "nograb",
                                                      "dograb", "sync"};

// A linear scan that matches only the whole name, so "styles" does not match "style".
template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name)
{
    for (std::string_view n : names)
        if (n == name)
            return true;
    return false;
}

// Must equal the context in every BRICKVAULT_TRANSLATE_NOOP marker of this file, or Text and
// KeyName look the texts up where no translation is stored.
constexpr const char* kContext = "brickvault::CommandLine";

// A text in the player's language with `arguments` in place of its %1, %2 ...
std::string Text(const TranslateText& translate, const char* source,
                 std::initializer_list<std::string_view> arguments = {})
{
    std::string text = translate(kContext, source);
    char number = '1';
    for (std::string_view argument : arguments) {
        // Builds "%1", then "%2" and so on; only the first occurrence of each mark is replaced, so
        // "unexpected argument '%1'" with {"-x"} gives "unexpected argument '-x'", and a mark the
        // translation lacks just drops its argument.
        const std::string mark = {'%', number++};
        if (const std::size_t at = text.find(mark); at != std::string::npos)
            text.replace(at, mark.size(), argument);
    }
    return text;
}

// Only the bare complaint is kept here; main wraps it in the "brickvault: %1 ..." line and exits
// with status 2.
CommandLine Refuse(std::string text) { return {CommandLine::Action::Refuse, std::move(text)}; }

// The names of the keys that have one in words, as the help prints them.
constexpr std::array kKeyNames = {
    BRICKVAULT_TRANSLATE_NOOP("brickvault::CommandLine", "Left"),
    BRICKVAULT_TRANSLATE_NOOP("brickvault::CommandLine", "Right"),
    BRICKVAULT_TRANSLATE_NOOP("brickvault::CommandLine", "Up"),
    BRICKVAULT_TRANSLATE_NOOP("brickvault::CommandLine", "Down"),
};

// Compares against the English names in kKeyNames and translates only those; any other key is
// printed as it stands.
std::string KeyName(const TranslateText& translate, std::string_view key)
{
    for (const char* name : kKeyNames)
        if (key == name)
            return translate(kContext, name);
    return std::string(key);
}

// The key list's layout: the keys that steer the block on the left, their
// texts wrapped at kBlockTextWidth; the menu's keys in two columns beside.
// Where that is wider than a terminal line, as a language with longer words
// makes it, the menu's keys go below the others instead.
constexpr std::size_t kBlockTextWidth = 20;
// A key list wider than this is not laid out side by side; see KeyList.
constexpr std::size_t kLineColumns = 79;
constexpr std::string_view kIndent = "  ";
constexpr std::string_view kKeyGap = "  ";
constexpr std::string_view kGapBeforeMenuKeys = "  ";
constexpr std::string_view kGapBetweenMenuColumns = "    ";

using Rows = std::vector<std::string>;
using KeysAndTexts = std::vector<std::pair<std::string, std::string>>;

// Pads by columns, not bytes: "F1" padded to 4 gives "F1" and two blanks, while one wide character
// padded to 4 also gets two; a text already as wide or wider comes back unchanged.
std::string PaddedTo(std::string text, std::size_t width)
{
    const std::size_t columns = ColumnsOf(text);
    if (columns < width)
        text.append(width - columns, ' ');
    return text;
}

std::size_t WidthOf(const std::vector<std::string>& texts)
{
    std::size_t width = 0;
    for (const std::string& text : texts)
        width = std::max(width, ColumnsOf(text));
    return width;
}

// Greedy fill: a word opens a new line only when the current line is not empty and the word plus
// one blank would pass width, so a word longer than width stands alone, unbroken. With width 20,
// "move the block one cell left" gives "move the block one" (18 columns, since " cell" would make
// 23) and "cell left". Empty text gives one empty line, and a width of npos never wraps.
Rows Wrapped(std::string_view text, std::size_t width)
{
    Rows lines(1);
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(' '), text.size());
        const std::string_view word = text.substr(0, end);
        // Drops the word and the blank after it; for the last word end equals the size, and min
        // keeps the removal in range.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!lines.back().empty() && ColumnsOf(lines.back()) + 1 + ColumnsOf(word) > width)
            lines.emplace_back();
        if (!lines.back().empty())
            lines.back() += ' ';
        lines.back() += word;
    }
    return lines;
}

// Keys beside their texts; a text that wraps goes on under itself.
Rows KeyColumn(const KeysAndTexts& keysAndTexts, std::size_t textWidth)
{
    std::vector<std::string> keys;
    for (const auto& [key, text] : keysAndTexts)
        keys.push_back(key);
    // One key width for the whole column, so every text starts in the same column.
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

// Calls `each` with every character of UTF-8 `text`.
template <class Each>
void ForEachCharacter(std::string_view text, Each each)
{
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte alone sets the length: below 0x80 one byte, below 0xE0 two, below 0xF0
        // three, else four. The mask keeps the lead's payload bits; a three-byte lead keeps 0x3F
        // >> 2 = 0x0F, its low four bits.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        // Stops at the end of text when a sequence is cut short, decoding only the bytes that are
        // there.
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += length;
        each(c);
    }
}

// The East Asian wide and full-width blocks: Hangul Jamo, CJK punctuation
// to Yi, Hangul syllables, CJK compatibility ideographs, vertical and
// full-width forms, and the supplementary ideographs.
bool IsWide(char32_t c)
{
    // Each range is inclusive; 0x303F is the one code point left out of the second range.
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF && c != 0x303F) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

bool HasWideCharacters(std::string_view text)
{
    bool wide = false;
    ForEachCharacter(text, [&wide](char32_t c) { wide = wide || IsWide(c); });
    return wide;
}

// The keys that steer the block and their texts; keys that do the same share a line.
KeysAndTexts BlockKeys(const TranslateText& translate)
{
    KeysAndTexts groups;
    for (const CommandInfo& info : kCommands) {
        if (info.menu != Menu::None)
            continue;
        // Help texts are looked up in kKeyHelpContext, not in this file's context.
        const std::string text = translate(kKeyHelpContext, std::string(info.keyHelp).c_str());
        const std::string key = KeyName(translate, info.key);
        // Groups are matched by translated text, so two keys merge whenever the language gives
        // their help the same words.
        const auto same = std::find_if(groups.begin(), groups.end(),
                                       [&](const auto& group) { return group.second == text; });
        // A third key with the same text extends the pair through the same pattern, "Left, Right"
        // becoming "Left, Right, Down"; groups keep the order of their first key in kCommands.
        if (same != groups.end())
            //: Two keys that do the same, as the help lists them: "Left, Right".
            same->first = Text(translate, BRICKVAULT_TRANSLATE_NOOP("brickvault::CommandLine", "%1, %2"),
                               {same->first, key});
        else
            groups.emplace_back(key, text);
    }
    return groups;
}

// F1 before F2 before F10; other names after the numbered keys.
bool KeyBefore(std::string_view a, std::string_view b)
{
    const auto number = [](std::string_view key) {
        // "F" followed by digits sorts by its number, so F2 (2) comes before F10 (10), where plain
        // text order would not; any other name gets 1000 and follows them, ordered by name.
        return key.size() > 1 && key[0] == 'F' ? std::stoi(std::string(key.substr(1))) : 1000;
    };
    if (number(a) != number(b))
        return number(a) < number(b);
    return a < b;
}

// The menu's keys in key order, the first half in one column, the rest in another.
std::pair<Rows, Rows> MenuKeyColumns(const TranslateText& translate)
{
    std::vector<const CommandInfo*> items;
    for (const CommandInfo& info : kCommands)
        if (info.menu != Menu::None)
            items.push_back(&info);
    std::sort(items.begin(), items.end(),
              [](const CommandInfo* a, const CommandInfo* b) { return KeyBefore(a->key, b->key); });
    KeysAndTexts first, second;
    // The first column takes the extra item when the count is odd: 7 items give (7 + 1) / 2 = 4 on
    // the left and 3 on the right.
    for (std::size_t i = 0; i < items.size(); ++i)
        (i < (items.size() + 1) / 2 ? first : second)
            .emplace_back(std::string(items[i]->key),
                          translate(kKeyHelpContext, std::string(items[i]->keyHelp).c_str()));
    // Menu texts are not wrapped (width npos); each column is as wide as its longest entry.
    return {KeyColumn(first, std::string_view::npos), KeyColumn(second, std::string_view::npos)};
}

// The columns side by side, each padded to its widest row; trailing blanks cut.
std::string SideBySide(const std::vector<std::pair<const Rows*, std::string_view>>& columns)
{
    // The tallest column sets the row count; shorter columns give empty cells below their end.
    std::size_t rows = 0;
    for (const auto& [column, gap] : columns)
        rows = std::max(rows, column->size());
    std::string text;
    for (std::size_t row = 0; row < rows; ++row) {
        std::string line = std::string(kIndent);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const Rows& column = *columns[c].first;
            const std::string cell = row < column.size() ? column[row] : std::string();
            line += std::string(columns[c].second);
            // Each column's gap comes before it; every column but the last is padded to its widest
            // row so the next one lines up, and the last is left as is.
            line += c + 1 < columns.size() ? PaddedTo(cell, WidthOf(column)) : cell;
        }
        // On an all-blank line find_last_not_of gives npos, and npos + 1 wraps to 0, which empties
        // the line, indent included.
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + '\n';
    }
    return text;
}

std::string KeyList(const TranslateText& translate)
{
    const KeysAndTexts blockKeys = BlockKeys(translate);
    const Rows block = KeyColumn(blockKeys, kBlockTextWidth);
    const auto [menuFirst, menuSecond] = MenuKeyColumns(translate);
    const std::string beside = SideBySide(
        {{&block, ""}, {&menuFirst, kGapBeforeMenuKeys}, {&menuSecond, kGapBetweenMenuColumns}});
    std::size_t widest = 0;
    // Finds the widest line of the laid-out list; every line SideBySide makes ends in a newline,
    // so find always succeeds here.
    for (std::size_t start = 0; start < beside.size();) {
        const std::size_t end = beside.find('\n', start);
        widest = std::max(widest, ColumnsOf(std::string_view(beside).substr(start, end - start)));
        start = end + 1;
    }
    // A text in a script that puts no blanks between its words (Chinese,
    // Japanese) cannot be wrapped at blanks: it is not wrapped at all.
    const bool wrapsAtBlanks = std::none_of(blockKeys.begin(), blockKeys.end(), [](const auto& key) {
        // A text no wider than kBlockTextWidth fits on one line anyway, so only longer texts that
        // hold wide characters force the other layout.
        return ColumnsOf(key.second) > kBlockTextWidth && HasWideCharacters(key.second);
    });
    if (widest <= kLineColumns && wrapsAtBlanks)
        return beside;
    // The other layout: the block keys unwrapped in one column, then the menu's two columns below
    // them, each table aligned on its own.
    const Rows unwrappedBlock = KeyColumn(blockKeys, std::string_view::npos);
    return SideBySide({{&unwrappedBlock, ""}}) +
           SideBySide({{&menuFirst, ""}, {&menuSecond, kGapBetweenMenuColumns}});
}

} // namespace

// Ignores the context and gives the source text as written.
std::string English(const char*, const char* source) { return source; }

// "F1" takes 2 columns, and two CJK ideographs take 4.
std::size_t ColumnsOf(std::string_view text)
{
    std::size_t columns = 0;
    ForEachCharacter(text, [&columns](char32_t c) { columns += IsWide(c) ? 2 : 1; });
    return columns;
}

CommandLine ParseCommandLine(int argc, const char* const* argv, const TranslateText& translate)
{
    // The first argument that decides the action wins: "--version --help" prints the version.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h")
            return {CommandLine::Action::Help, {}};
        if (arg == "--version")
            return {CommandLine::Action::Version, {}};
        if (arg == "--show-error" || arg.starts_with("--show-error=")) {
            CommandLine line{CommandLine::Action::ShowError, {}};
            int next = i + 1;
            if (arg == "--show-error") {
                if (next >= argc)
                    return Refuse(Text(translate, BRICKVAULT_TRANSLATE_NOOP(
                                                      "brickvault::CommandLine",
                                                      "option --show-error needs a text")));
                line.text = argv[next++];
            } else {
                // 13 is the length of "--show-error=", so "--show-error=MSG" gives the text MSG.
                line.text = std::string(arg.substr(13));
            }
            // Every later argument, options included, goes into arguments unchecked: "--show-error
            // MSG a b" gives the text MSG and the arguments a and b.
            line.arguments.assign(argv + next, argv + argc);
            return line;
        }
        // Refuses a lone "-" and any argument that does not start with a dash.
        if (arg.size() < 2 || arg[0] != '-')
            return Refuse(Text(translate,
                               BRICKVAULT_TRANSLATE_NOOP("brickvault::CommandLine", "unexpected argument '%1'"),
                               {arg}));
        // One dash or two are taken alike.
        std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
        const std::size_t equals = name.find('=');
        // Only style and stylesheet are taken in the name=value form; "--platform=xcb" keeps
        // "=xcb" in its name and is refused below as unknown.
        if (equals != std::string_view::npos && (name.substr(0, equals) == "style" ||
                                                 name.substr(0, equals) == "stylesheet"))
            continue;
        if (Contains(kQtFlags, name))
            continue;
        if (Contains(kQtOptionsWithValue, name)) {
            if (i + 1 >= argc)
                return Refuse(Text(translate,
                                   BRICKVAULT_TRANSLATE_NOOP("brickvault::CommandLine", "option '%1' needs a value"),
                                   {arg}));
            // Steps over the value so it is not read as an argument: "-platform xcb" uses up both.
            ++i;
            continue;
        }
        return Refuse(Text(translate, BRICKVAULT_TRANSLATE_NOOP("brickvault::CommandLine", "unknown option '%1'"),
                           {arg}));
    }
    // Nothing decided the action: the default CommandLine, Action::Play with an empty text.
    return {};
}

std::string HelpText(const TranslateText& translate)
{
    std::string text = Text(
        translate,
        BRICKVAULT_TRANSLATE_NOOP(
            "brickvault::CommandLine",
            "Usage: brickvault [--help | --version]\n"
            "Brickvault, a falling-block puzzle game: blocks of four cells fall down a\n"
            "well 12 cells wide and 20 deep; fill whole rows to score.\n"
            "\n"
            "Options:\n"
            "  --help            show this text and end\n"
            "  --version         show the version and end\n"
            "  Qt's own options, such as -platform NAME, -display DISPLAY or -style NAME,\n"
            "  are taken as in every Qt program."));
    text += "\n\n";
    text += Text(translate, BRICKVAULT_TRANSLATE_NOOP("brickvault::CommandLine", "Keys:"));
    text += '\n';
    text += KeyList(translate);
    text += '\n';
    text += Text(translate,
                 BRICKVAULT_TRANSLATE_NOOP(
                     "brickvault::CommandLine",
                     "Files:\n"
                     "  Started as brickvault, the game works in $XDG_DATA_HOME/brickvault\n"
                     "  (~/.local/share/brickvault by default), which it makes on the first start\n"
                     "  and fills with its sounds, music and animation; there it keeps the ten\n"
                     "  best scores (highscore.dat) and the settings (settings.dat)."));
    text += "\n\n";
    text += Text(translate, BRICKVAULT_TRANSLATE_NOOP("brickvault::CommandLine", "Online scores:"));
    text += '\n';
    // The section depends on whether this build names a score server; only the first variant puts
    // kScoreServerBaseAddress into its %1.
    if (net::BuildHasOnlineScoreList())
        text += Text(translate,
                     BRICKVAULT_TRANSLATE_NOOP(
                         "brickvault::CommandLine",
                         "  A new high score can go to the online list at %1.\n"
                         "  Sending is on for a new player; F9 turns it off, makes it automatic\n"
                         "  or sends through a proxy."),
                     {kScoreServerBaseAddress});
    else
        text += Text(translate,
                     BRICKVAULT_TRANSLATE_NOOP(
                         "brickvault::CommandLine",
                         "  This build names no score server, so sending is off for a new\n"
                         "  player. F9 turns it on and sends through a proxy, for example to a\n"
                         "  brickvault-scores server given as the proxy."));
    text += '\n';
    return text;
}

std::string VersionText(const TranslateText& translate)
{
    // BRICKVAULT_VERSION is a string literal joined at compile time; only the score-server line
    // goes through translation.
    std::string text = "brickvault " BRICKVAULT_VERSION "\n";
    if (net::BuildHasOnlineScoreList())
        text += Text(translate, BRICKVAULT_TRANSLATE_NOOP("brickvault::CommandLine", "Score server: %1"),
                     {kScoreServerBaseAddress});
    else
        text += Text(translate,
                     BRICKVAULT_TRANSLATE_NOOP("brickvault::CommandLine", "Score server: none (no online list)"));
    text += '\n';
    return text;
}

} // namespace brickvault
