#pragma once
// The program: the player's high-score table and settings, and the seven
// windows that show and change them. The settings are read once, at start,
// and written once, at exit; in between this object holds the only copy,
// which the windows read and change. The high-score table is read at start
// and written at exit too, and also at once whenever a name enters it or a
// reset changes it, so that a session that dies loses no score entered.
// The windows are made in a fixed order, because the table and the
// settings are loaded as they are made and the first showing depends on
// both, and they are undone in the reverse order, which writes the settings
// and then the high scores.

#include "HighScoreTable.h"
#include "RandomSource.h"
#include "Settings.h"

#include <QObject>

#include <memory>

namespace brickvault {

class AboutBox;
class GameEnd;
class HighScoresWindow;
class MainWindow;
class NameDialog;
class OnlineScoresNotice;
class OnlineSettingsDialog;
class SubmitWindow;

class GameProgram {
public:
    // Makes the windows and loads the files from the working folder. An
    // error while loading is shown in the standard error box and start-up
    // goes on.
    explicit GameProgram(std::unique_ptr<RandomSource> random = std::make_unique<ClockSeededRandom>());
    // Ends a game still running, undoes the windows and writes the files;
    // an error is shown the same way and shutdown goes on.
    ~GameProgram();
    GameProgram(const GameProgram&) = delete;
    GameProgram& operator=(const GameProgram&) = delete;

    MainWindow& mainWindow() { return *mainWindow_; }
    HighScoreTable& highScores() { return highScores_; }
    const Settings& settings() const { return settings_; }

    // Ends a score request still waiting for its server as a failure, so
    // that its window can close.
    void AbortSubmission();

private:
    void LoadSettings();
    void SaveSettings();
    // Writes the table now; a failure is shown in the standard error box,
    // the table stays in memory and shutdown writes it again.
    void SaveHighScores();
    void ResetHighScores();
    void ConnectMainWindow();
    void FirstShown();

    HighScoreTable highScores_;
    Settings settings_;

    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<OnlineSettingsDialog> onlineSettingsDialog_;
    std::unique_ptr<SubmitWindow> submitWindow_;
    std::unique_ptr<AboutBox> aboutBox_;
    std::unique_ptr<NameDialog> nameDialog_;
    std::unique_ptr<HighScoresWindow> highScoresWindow_;
    std::unique_ptr<OnlineScoresNotice> onlineScoresNotice_;
    std::unique_ptr<GameEnd> gameEnd_;
    // The receiver of the main window's requests and the context of the
    // commands it runs for the program: gone first at shutdown,
    // so that no request reaches a window that is already undone.
    std::unique_ptr<QObject> requests_;
};

class QuitOnSignals;

// Shows the main window and runs until it closes or one of the signals
// `quitOnSignals` handles asks the program to quit.
int RunGameProgram(GameProgram& program, QuitOnSignals& quitOnSignals);

// The whole program: make the windows, show the main window, run until it
// closes (or a SIGTERM, SIGINT or SIGHUP asks it to quit), undo the windows.
int RunBrickvault();

} // namespace brickvault
