#pragma once
// The main window's menu bar, made from the command table: its menus, their
// items with the captions, shortcuts and check marks the table gives, and
// the access keys the captions are given.

#include "Commands.h"
#include "GameView.h"

#include <functional>
#include <map>

#include <QKeySequence>

class QAction;
class QMenu;
class QMenuBar;
class QString;

namespace brickvault {

class MainMenu {
public:
    // Fills `bar`; choosing an item (a click, its access key or its
    // shortcut) calls `run` with the item's command.
    MainMenu(QMenuBar* bar, std::function<void(Command)> run);

    // The Pause item follows the game: usable while a game exists, and
    // reading "Resume Game" while it is paused.
    void ShowGameState(GameState state);
    // The check marks of Music on and Sound on.
    void ShowSoundSettings(bool musicOn, bool soundOn);

    // The item of a command; null for a command that only a key gives.
    QAction* Item(Command command) const;

private:
    void SetPauseCaption(const QString& caption);

    std::map<Menu, QMenu*> menus_;
    std::map<Command, QAction*> items_;
};

// A command's key as Qt names it.
QKeySequence KeyOf(const CommandInfo& info);

} // namespace brickvault
