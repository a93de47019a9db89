#pragma once
// The program's command line, read before anything needs a display: --help
// and --version answer on standard output and end the program, and an
// option it does not know ends it with a one-line complaint. Qt's own
// options (-platform, -display, -style ...) pass on to the application
// object as before.

#include <string>

namespace brickvault {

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
};

CommandLine ParseCommandLine(int argc, const char* const* argv);

// Usage, the keys, where the files live and this build's online settings.
std::string HelpText();

// "brickvault VERSION" and a line saying which score server the build names.
std::string VersionText();

} // namespace brickvault
