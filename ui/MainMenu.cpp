#include "MainMenu.h"

#include "AccessKeys.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace brickvault {
namespace {

QMenu* AddMenu(QMenuBar* bar, const QString& caption)
{
    QMenu* menu = bar->addMenu(QString());
    SetItemCaption(menu->menuAction(), bar->actions(), caption);
    return menu;
}

QAction* AddItem(QMenu* menu, const QString& caption, Qt::Key shortcut)
{
    QAction* item = menu->addAction(QString());
    SetItemCaption(item, menu->actions(), caption);
    item->setShortcut(QKeySequence(shortcut));
    return item;
}

} // namespace

MainMenu::MainMenu(QMenuBar* bar)
{
    gameMenu = AddMenu(bar, QStringLiteral("Game"));
    newGame = AddItem(gameMenu, QStringLiteral("New"), Qt::Key_F2);
    pause = AddItem(gameMenu, QStringLiteral("Pause"), Qt::Key_F3);
    pause->setEnabled(false);
    resetHighScores = AddItem(gameMenu, QStringLiteral("Reset High scores"), Qt::Key_F4);
    highScores = AddItem(gameMenu, QStringLiteral("High Offline Scores"), Qt::Key_F5);
    exit = AddItem(gameMenu, QStringLiteral("Exit"), Qt::Key_F6);

    settingsMenu = AddMenu(bar, QStringLiteral("Settings"));
    music = AddItem(settingsMenu, QStringLiteral("Music on"), Qt::Key_F7);
    sound = AddItem(settingsMenu, QStringLiteral("Sound on"), Qt::Key_F8);
    // Check marks are set by code only, never by a click of their own.
    for (QAction* item : {music, sound}) {
        item->setCheckable(true);
        item->setChecked(false);
    }

    onlineMenu = AddMenu(bar, QStringLiteral("Online High scores"));
    onlineSetup = AddItem(onlineMenu, QStringLiteral("Setup"), Qt::Key_F9);
    onlineScores = AddItem(onlineMenu, QStringLiteral("View Online High scores"), Qt::Key_F10);

    helpMenu = AddMenu(bar, QStringLiteral("Help"));
    about = AddItem(helpMenu, QStringLiteral("About"), Qt::Key_F1);
}

void MainMenu::ShowGameState(GameState state)
{
    pause->setEnabled(state != GameState::NoGame);
    SetPauseCaption(state == GameState::Paused ? QStringLiteral("Resume Game") : QStringLiteral("Pause"));
}

void MainMenu::ShowSoundSettings(bool musicOn, bool soundOn)
{
    music->setChecked(musicOn);
    sound->setChecked(soundOn);
}

void MainMenu::SetPauseCaption(const QString& caption)
{
    // Access keys are reassigned whenever the caption changes: Resume Game gets S.
    if (PlainCaption(pause->text()) == caption)
        return;
    pause->setText(QString());
    SetItemCaption(pause, gameMenu->actions(), caption);
}

} // namespace brickvault
