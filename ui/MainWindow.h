#pragma once
// The main window: the game on its screen under the menu bar, the drop
// timer and the background music. Its keys and menu items give commands
// from the command table; it runs the game's commands and the switches of
// the player's settings itself, and those its owner gave it an action for
// (the other windows), and tells its owner of everything else (the end of a
// game, the high-score table) through its signals.

#include "BackgroundMusic.h"
#include "Commands.h"
#include "Game.h"
#include "GameScreen.h"
#include "GameView.h"
#include "MainMenu.h"
#include "Settings.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>

class QTimer;

namespace brickvault {

class MainWindow : public QMainWindow, public GameView {
    Q_OBJECT

public:
    // `settings` belong to the owner, who loads and saves them; the window
    // reads them and changes the ones its menu switches.
    explicit MainWindow(Settings& settings,
                        std::unique_ptr<RandomSource> random = std::make_unique<ClockSeededRandom>());

    Game& game() { return game_; }
    GameScreen& screen() { return *screen_; }
    MainMenu& menu() { return menu_; }
    BackgroundMusic& music() { return *music_; }
    QTimer& dropTimer() { return *dropTimer_; }

    // The settings were loaded: the menu shows them, and a sound that is on
    // plays a short silence, which opens the sound device early.
    void SettingsLoaded();

    // Runs a command, whatever gave it (its key, its menu item): not while
    // its menu item is greyed out, and after pausing a running game when the
    // command opens a window (the table's pausesGame).
    void Run(Command command);
    // What a command does. The window does the game's commands itself; its
    // owner gives the rest (the windows it owns). An action is forgotten
    // when its `context` is destroyed.
    void OnCommand(Command command, QObject* context, std::function<void()> action);
    // A command has an action that can still run.
    bool HasAction(Command command) const;

    // Commands the window runs itself (Run gives them like any other).
    void TogglePause() { game_.TogglePause(); }
    void ToggleMusic() { Run(Command::Music); }
    void ToggleSound() { Run(Command::Sound); }

    // What the game asks of the window.
    void RestorePlayField() override { screen_->RestorePlayField(); }
    void DrawBlock(int x, int y, int kind, int rotation) override { screen_->DrawBlock(x, y, kind, rotation); }
    void RedrawPlayField() override { screen_->RedrawPlayField(); }
    void ShowGameOver() override { screen_->ShowGameOver(); }
    void ClearPreview() override { screen_->ClearPreview(); }
    void DrawPreview() override { screen_->DrawPreview(); }
    void DrawStats() override { screen_->DrawStats(); }
    void DrawPauseNotice() override { screen_->DrawPauseNotice(); }
    bool SoundOn() const override { return settings_.soundOn; }
    bool MusicOn() const override { return settings_.musicOn; }
    void PlaySound(const std::string& file, SoundWait wait) override;
    void RewindMusic() override { music_->Rewind(); }
    void PlayMusic() override { music_->Play(); }
    void StopMusic() override { music_->Stop(); }
    void SetDropTimerEnabled(bool enabled) override;
    void SetDropTimerInterval(int milliseconds) override;
    void GameStateChanged(GameState state) override;
    void GameEnded() override { emit gameEnded(game_.points); }

signals:
    // The window is on screen for the first time.
    void firstShown();
    void gameEnded(int points);
    // The player confirmed the reset of the high scores.
    void highScoresResetConfirmed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Action {
        QPointer<QObject> context;
        std::function<void()> run;
    };

    void TakeOwnCommands();
    // The check marks of the settings the menu switches.
    void ShowSwitches();
    // What follows a switched setting beyond its new check mark.
    void Switched(Command command);
    void NewGame();
    void ResetHighScores();
    void PauseWhenFocusLeavesTheProgram();

    Settings& settings_;
    Game game_;
    GameScreen* screen_;
    MainMenu menu_;
    QTimer* dropTimer_;
    BackgroundMusic* music_;
    bool shown_ = false;
    std::map<Command, Action> actions_;
    // The keys that give a command without a menu item (the menu's own
    // keys are its items' shortcuts).
    std::map<int, Command> keyCommands_;
};

} // namespace brickvault
