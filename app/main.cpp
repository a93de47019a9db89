// Brickvault: a falling-block puzzle game.
#include "BrickvaultApplication.h"
#include "CommandLine.h"
#include "ErrorBox.h"
#include "GameProgram.h"
#include "LauncherMessage.h"
#include "PlayerLanguage.h"
#include "WindowSystem.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    using brickvault::CommandLine;
    // Loaded first: the command line answers in the player's language too.
    const std::unique_ptr<brickvault::PlayerLanguage> language = brickvault::PlayerLanguage::FromLocale();
    const brickvault::TranslateText translate = [&language](const char* context, const char* source) {
        return language->Translate(context, source).toStdString();
    };
    // Read before the application object exists, which needs a display.
    const CommandLine line = brickvault::ParseCommandLine(argc, argv, translate);
    switch (line.action) {
    case CommandLine::Action::Help:
        std::fputs(brickvault::HelpText(translate).c_str(), stdout);
        return 0;
    case CommandLine::Action::Version:
        std::fputs(brickvault::VersionText(translate).c_str(), stdout);
        return 0;
    case CommandLine::Action::Refuse: {
        const char* const refused =
            QT_TRANSLATE_NOOP("brickvault::CommandLine", "brickvault: %1 (brickvault --help lists the options)");
        std::string complaint = translate("brickvault::CommandLine", refused);
        if (const std::size_t at = complaint.find("%1"); at != std::string::npos)
            complaint.replace(at, 2, line.text);
        std::fputs((complaint + '\n').c_str(), stderr);
        return 2;
    }
    case CommandLine::Action::ShowError: {
        // The launcher's message, for a player who started the game from a
        // menu and sees no terminal.
        brickvault::ChooseWindowSystem();
        brickvault::BrickvaultApplication app(argc, argv);
        language->Install(app);
        brickvault::ShowStandardErrorBox(brickvault::LauncherMessage(line.text, line.arguments));
        return 0;
    }
    case CommandLine::Action::Play:
        break;
    }
    brickvault::ChooseWindowSystem();
    brickvault::BrickvaultApplication app(argc, argv);
    language->Install(app);
    return brickvault::RunBrickvault();
}
