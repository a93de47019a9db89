#include "CommandLine.h"

#include "BuildVersion.h"
#include "ScoreServer.h"

#include <array>
#include <string_view>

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
        "Keys:\n"
        "  Left, Right  move the block        F1  About           F6   Exit\n"
        "  Up           turn the block        F2  New game        F7   Music on/off\n"
        "  Down         push it one row down  F3  Pause/Resume    F8   Sound on/off\n"
        "               (one point)           F4  Reset scores    F9   Online settings\n"
        "                                     F5  High scores     F10  Online list\n"
        "\n"
        "Files:\n"
        "  Started as brickvault, the game works in $XDG_DATA_HOME/brickvault\n"
        "  (~/.local/share/brickvault by default), which it makes on the first start\n"
        "  and fills with its sounds, music and animation; there it keeps the ten\n"
        "  best scores (highscore.dat) and the settings (settings.dat).\n"
        "\n"
        "Online scores:\n";
    if (net::BuildHasOnlineScoreList()) {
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
    if (net::BuildHasOnlineScoreList())
        text += std::string("Score server: ") + kScoreServerBaseAddress + "\n";
    else
        text += "Score server: none (no online list)\n";
    return text;
}

} // namespace brickvault
