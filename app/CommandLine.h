#pragma once
// The program's command line, read before anything needs a display: --help
// and --version answer on standard output and end the program, and an
// option it does not know ends it with a one-line complaint. Qt's own
// options (-platform, -display, -style ...) pass on to the application
// object as before. The texts are written in English and given in the
// player's language through a TranslateText function.

#include <functional>
#include <string>
#include <vector>

namespace brickvault {

// `source`, a text marked for translation in `context`, in the player's
// language (UTF-8); English() gives it as written.
using TranslateText = std::function<std::string(const char* context, const char* source)>;
std::string English(const char* context, const char* source);

struct CommandLine {
    enum class Action {
        Play,      // start the game
        Help,      // print HelpText()
        Version,   // print VersionText()
        ShowError, // show text in the standard error box, then end
        Refuse,    // print text as the complaint, exit with status 2
    };
    Action action = Action::Play;
    std::string text;
    // ShowError: what goes into the text's %1, %2 ... (the launcher gives
    // its message untranslated, with them apart, so that the box can show
    // it in the player's language).
    std::vector<std::string> arguments = {};
};

CommandLine ParseCommandLine(int argc, const char* const* argv,
                             const TranslateText& translate = English);

// Usage, the keys, where the files live and this build's online settings.
std::string HelpText(const TranslateText& translate = English);

// "brickvault VERSION" and a line saying which score server the build names.
std::string VersionText(const TranslateText& translate = English);

// The terminal columns `text` (UTF-8) takes: two for each wide East Asian
// character, one for any other.
std::size_t ColumnsOf(std::string_view text);

} // namespace brickvault
