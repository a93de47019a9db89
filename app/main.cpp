// Brickvault: a falling-block puzzle game.
#include "BrickvaultApplication.h"
#include "CommandLine.h"
#include "ErrorBox.h"
#include "GameProgram.h"
#include "WindowSystem.h"

#include <cstdio>

int main(int argc, char** argv)
{
    using brickvault::CommandLine;
    // Read before the application object exists, which needs a display.
    const CommandLine line = brickvault::ParseCommandLine(argc, argv);
    switch (line.action) {
    case CommandLine::Action::Help:
        std::fputs(brickvault::HelpText().c_str(), stdout);
        return 0;
    case CommandLine::Action::Version:
        std::fputs(brickvault::VersionText().c_str(), stdout);
        return 0;
    case CommandLine::Action::Refuse:
        std::fprintf(stderr, "brickvault: %s (brickvault --help lists the options)\n",
                     line.text.c_str());
        return 2;
    case CommandLine::Action::ShowError: {
        // The launcher's message, for a player who started the game from a
        // menu and sees no terminal.
        brickvault::ChooseWindowSystem();
        brickvault::BrickvaultApplication app(argc, argv);
        brickvault::ShowStandardErrorBox(QString::fromLocal8Bit(line.text.c_str()));
        return 0;
    }
    case CommandLine::Action::Play:
        break;
    }
    brickvault::ChooseWindowSystem();
    brickvault::BrickvaultApplication app(argc, argv);
    return brickvault::RunBrickvault();
}
