#pragma once
// The player's commands, one entry each: the four that steer the falling
// block and the menu's ten, with the key that gives each one. The menu makes
// its items from this table, the main window maps its keys through it and
// `brickvault --help` prints its key list from it; whatever gives a command
// names it by `Command`, and the main window runs it the same way.
// Plain C++, so the command line reads it without any window code.

#include <array>
#include <cstddef>
#include <string_view>

// Marks a text of the table for translation without bringing Qt in: lupdate
// reads it as QT_TRANSLATE_NOOP (translations/CMakeLists.txt tells it so),
// and the text is looked up in `context` where it is shown, with
// QCoreApplication::translate. The table itself holds the English.
#define BRICKVAULT_TRANSLATE_NOOP(context, text) text

namespace brickvault {

// The translation contexts of the table's texts: the menu's captions and
// what `brickvault --help` says of each key.
inline constexpr const char* kMenuTextContext = "brickvault::MainMenu";
inline constexpr const char* kKeyHelpContext = "brickvault::CommandLine";

enum class Command {
    // The falling block.
    MoveLeft,
    Turn,
    MoveRight,
    PushDown,
    // The menu, in its order.
    NewGame,
    Pause,
    ResetHighScores,
    HighScores,
    Exit,
    Music,
    Sound,
    OnlineSetup,
    OnlineScores,
    About,
};

// The menus of the menu bar; None for a command that only a key gives.
enum class Menu { None, Game, Settings, Online, Help };

struct MenuInfo {
    Menu menu;
    std::string_view caption;
};

// The menu bar, left to right.
inline constexpr std::array kMenus = {
    MenuInfo{Menu::Game, BRICKVAULT_TRANSLATE_NOOP("brickvault::MainMenu", "Game")},
    MenuInfo{Menu::Settings, BRICKVAULT_TRANSLATE_NOOP("brickvault::MainMenu", "Settings")},
    MenuInfo{Menu::Online, BRICKVAULT_TRANSLATE_NOOP("brickvault::MainMenu", "Online High scores")},
    MenuInfo{Menu::Help, BRICKVAULT_TRANSLATE_NOOP("brickvault::MainMenu", "Help")},
};

struct CommandInfo {
    Command command;
    // The key's name as Qt reads it (QKeySequence's portable text) and as
    // the help and the manual print it.
    std::string_view key;
    // What `brickvault --help` says the key does (translated in
    // kKeyHelpContext).
    std::string_view keyHelp;
    // The menu that shows the command as an item, under `caption`
    // (translated in kMenuTextContext; a translation may mark its own access
    // key with "&", else one is chosen when the menu is made), with the key
    // as its shortcut.
    Menu menu = Menu::None;
    std::string_view caption = {};
    // The command opens a window (or may, as New asks first during a game):
    // a running game is paused before it runs, and stays paused after.
    bool pausesGame = false;
    // The item shows a check mark.
    bool checkable = false;
};

// Every command once, in the order of the enum; the menu's items in their order.
inline constexpr std::array kCommands = {
    CommandInfo{.command = Command::MoveLeft, .key = "Left",
                .keyHelp = BRICKVAULT_TRANSLATE_NOOP("brickvault::CommandLine", "move the block")},
    CommandInfo{.command = Command::Turn, .key = "Up",
                .keyHelp = BRICKVAULT_TRANSLATE_NOOP("brickvault::CommandLine", "turn the block")},
    CommandInfo{.command = Command::MoveRight, .key = "Right",
                .keyHelp = BRICKVAULT_TRANSLATE_NOOP("brickvault::CommandLine", "move the block")},
    CommandInfo{.command = Command::PushDown, .key = "Down",
                .keyHelp = BRICKVAULT_TRANSLATE_NOOP("brickvault::CommandLine",
                                                     "push it one row down (one point)")},

    CommandInfo{.command = Command::NewGame, .key = "F2",
                .keyHelp = BRICKVAULT_TRANSLATE_NOOP("brickvault::CommandLine", "New game"),
                .menu = Menu::Game, .caption = BRICKVAULT_TRANSLATE_NOOP("brickvault::MainMenu", "New"),
                .pausesGame = true},
    CommandInfo{.command = Command::Pause, .key = "F3",
                .keyHelp = BRICKVAULT_TRANSLATE_NOOP("brickvault::CommandLine", "Pause/Resume"),
                .menu = Menu::Game, .caption = BRICKVAULT_TRANSLATE_NOOP("brickvault::MainMenu", "Pause")},
    CommandInfo{.command = Command::ResetHighScores, .key = "F4",
                .keyHelp = BRICKVAULT_TRANSLATE_NOOP("brickvault::CommandLine", "Reset scores"),
                .menu = Menu::Game,
                .caption = BRICKVAULT_TRANSLATE_NOOP("brickvault::MainMenu", "Reset High scores"),
                .pausesGame = true},
    CommandInfo{.command = Command::HighScores, .key = "F5",
                .keyHelp = BRICKVAULT_TRANSLATE_NOOP("brickvault::CommandLine", "High scores"),
                .menu = Menu::Game,
                .caption = BRICKVAULT_TRANSLATE_NOOP("brickvault::MainMenu", "High Offline Scores"),
                .pausesGame = true},
    CommandInfo{.command = Command::Exit, .key = "F6",
                .keyHelp = BRICKVAULT_TRANSLATE_NOOP("brickvault::CommandLine", "Exit"),
                .menu = Menu::Game, .caption = BRICKVAULT_TRANSLATE_NOOP("brickvault::MainMenu", "Exit")},

    CommandInfo{.command = Command::Music, .key = "F7",
                .keyHelp = BRICKVAULT_TRANSLATE_NOOP("brickvault::CommandLine", "Music on/off"),
                .menu = Menu::Settings,
                .caption = BRICKVAULT_TRANSLATE_NOOP("brickvault::MainMenu", "Music on"),
                .checkable = true},
    CommandInfo{.command = Command::Sound, .key = "F8",
                .keyHelp = BRICKVAULT_TRANSLATE_NOOP("brickvault::CommandLine", "Sound on/off"),
                .menu = Menu::Settings,
                .caption = BRICKVAULT_TRANSLATE_NOOP("brickvault::MainMenu", "Sound on"),
                .checkable = true},

    CommandInfo{.command = Command::OnlineSetup, .key = "F9",
                .keyHelp = BRICKVAULT_TRANSLATE_NOOP("brickvault::CommandLine", "Online settings"),
                .menu = Menu::Online, .caption = BRICKVAULT_TRANSLATE_NOOP("brickvault::MainMenu", "Setup"),
                .pausesGame = true},
    CommandInfo{.command = Command::OnlineScores, .key = "F10",
                .keyHelp = BRICKVAULT_TRANSLATE_NOOP("brickvault::CommandLine", "Online list"),
                .menu = Menu::Online,
                .caption = BRICKVAULT_TRANSLATE_NOOP("brickvault::MainMenu", "View Online High scores"),
                .pausesGame = true},

    CommandInfo{.command = Command::About, .key = "F1",
                .keyHelp = BRICKVAULT_TRANSLATE_NOOP("brickvault::CommandLine", "About"),
                .menu = Menu::Help, .caption = BRICKVAULT_TRANSLATE_NOOP("brickvault::MainMenu", "About"),
                .pausesGame = true},
};

namespace detail {
constexpr bool InEnumOrder()
{
    for (std::size_t i = 0; i < kCommands.size(); ++i)
        if (kCommands[i].command != static_cast<Command>(i))
            return false;
    return true;
}
} // namespace detail
static_assert(detail::InEnumOrder(), "kCommands lists every Command once, in the enum's order");

constexpr const CommandInfo& InfoOf(Command command)
{
    return kCommands[static_cast<std::size_t>(command)];
}

} // namespace brickvault
