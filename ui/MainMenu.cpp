#include "MainMenu.h"

#include "AccessKeys.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include <string>

namespace brickvault {
namespace {

QString FromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A caption of the command table in the player's language.
QString Caption(std::string_view caption)
{
    return QCoreApplication::translate(kMenuTextContext, std::string(caption).c_str());
}

} // namespace

QKeySequence KeyOf(const CommandInfo& info)
{
    return QKeySequence::fromString(FromView(info.key), QKeySequence::PortableText);
}

MainMenu::MainMenu(QMenuBar* bar, std::function<void(Command)> run)
{
    for (const MenuInfo& info : kMenus) {
        QMenu* menu = bar->addMenu(QString());
        SetItemCaption(menu->menuAction(), bar->actions(), Caption(info.caption));
        menus_[info.menu] = menu;
    }
    for (const CommandInfo& info : kCommands) {
        if (info.menu == Menu::None)
            continue;
        QMenu* menu = menus_.at(info.menu);
        QAction* item = menu->addAction(QString());
        SetItemCaption(item, menu->actions(), Caption(info.caption));
        item->setShortcut(KeyOf(info));
        // Qt flips a checkable item's mark itself when the item is triggered,
        // by a click or its shortcut, before the command runs; the command then
        // sets the mark from the setting it changed (ShowChecked).
        item->setCheckable(info.checkable);
        const Command command = info.command;
        QObject::connect(item, &QAction::triggered, item, [run, command] { run(command); });
        items_[command] = item;
    }
    ShowGameState(GameState::NoGame);
}

QAction* MainMenu::Item(Command command) const
{
    const auto item = items_.find(command);
    return item == items_.end() ? nullptr : item->second;
}

void MainMenu::ShowGameState(GameState state)
{
    Item(Command::Pause)->setEnabled(state != GameState::NoGame);
    if (state == GameState::Paused)
        //: The Pause item while a game is paused; it may share Pause's access key.
        SetPauseCaption(QCoreApplication::translate("brickvault::MainMenu", "Resume Game"));
    else
        SetPauseCaption(Caption(InfoOf(Command::Pause).caption));
}

void MainMenu::ShowChecked(Command command, bool checked)
{
    Item(command)->setChecked(checked);
}

void MainMenu::SetPauseCaption(const QString& caption)
{
    // Access keys are reassigned whenever the caption changes: Resume Game gets S.
    QAction* pause = Item(Command::Pause);
    if (PlainCaption(pause->text()) == PlainCaption(caption))
        return;
    pause->setText(QString());
    SetItemCaption(pause, menus_.at(InfoOf(Command::Pause).menu)->actions(), caption);
}

} // namespace brickvault
