#pragma once
// The main window's menu bar: Game, Settings, Online High scores and Help,
// their items with the shortcuts F1 to F10, and the access keys the
// captions are given.

#include "GameView.h"

class QAction;
class QMenu;
class QMenuBar;
class QString;

namespace brickvault {

class MainMenu {
public:
    explicit MainMenu(QMenuBar* bar);

    // The Pause item follows the game: usable while a game exists, and
    // reading "Resume Game" while it is paused.
    void ShowGameState(GameState state);
    // The check marks of Music on and Sound on.
    void ShowSoundSettings(bool musicOn, bool soundOn);

    QMenu* gameMenu;
    QAction* newGame;
    QAction* pause;
    QAction* resetHighScores;
    QAction* highScores;
    QAction* exit;

    QMenu* settingsMenu;
    QAction* music;
    QAction* sound;

    QMenu* onlineMenu;
    QAction* onlineSetup;
    QAction* onlineScores;

    QMenu* helpMenu;
    QAction* about;

private:
    void SetPauseCaption(const QString& caption);
};

} // namespace brickvault
