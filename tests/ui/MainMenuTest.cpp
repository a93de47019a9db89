// The main window's menu bar as the command table makes it: menus, items,
// captions with their access keys, shortcuts, the Pause item and the check
// marks.
#include "AccessKeys.h"
#include "MainMenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>

#include <vector>

using namespace brickvault;

namespace {

// Reads the table's caption as UTF-8 with its explicit byte count, so no terminating zero is
// needed.
QString CaptionOf(const CommandInfo& info)
{
    return QString::fromUtf8(info.caption.data(), qsizetype(info.caption.size()));
}

// The menu on a window of its own, recording the commands its items give.
class MainMenuTest : public ::testing::Test {
protected:
    QMainWindow host;
    std::vector<Command> given;
    // Members are built in declaration order, so host and given exist before the menu is made on
    // host's menu bar with a callback that appends each command an item gives.
    MainMenu menu{host.menuBar(), [this](Command command) { given.push_back(command); }};

    // Menu shortcuts reach only an active window, so tests that send keys wait for activation
    // here.
    void ShowActive()
    {
        host.show();
        host.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    }
};

struct MenuItem {
    const char* caption; // with its access key marked
    Qt::Key shortcut;
    bool enabled;
};

} // namespace

TEST_F(MainMenuTest, MenuBarHasFourMenusOfTenItems)
{
    const QList<QAction*> menus = host.menuBar()->actions();
    ASSERT_EQ(menus.size(), 4);
    EXPECT_EQ(menus[0]->text(), "&Game");
    EXPECT_EQ(menus[1]->text(), "&Settings");
    EXPECT_EQ(menus[2]->text(), "&Online High scores");
    EXPECT_EQ(menus[3]->text(), "&Help");

    // One inner list per menu, in menu-bar order. Pause alone starts disabled because no game
    // state has been shown to the menu yet.
    const std::vector<std::vector<MenuItem>> expected = {
        {{"&New", Qt::Key_F2, true}, {"&Pause", Qt::Key_F3, false},
         {"&Reset High scores", Qt::Key_F4, true}, {"&High Offline Scores", Qt::Key_F5, true},
         {"&Exit", Qt::Key_F6, true}},
        {{"&Music on", Qt::Key_F7, true}, {"&Sound on", Qt::Key_F8, true}},
        {{"&Setup", Qt::Key_F9, true}, {"&View Online High scores", Qt::Key_F10, true}},
        {{"&About", Qt::Key_F1, true}},
    };
    for (int m = 0; m < 4; ++m) {
        const QList<QAction*> items = menus[m]->menu()->actions();
        // Asserted before the inner loop indexes items, so a short menu stops the test instead of
        // reading past the list.
        ASSERT_EQ(items.size(), qsizetype(expected[m].size()));
        for (std::size_t i = 0; i < expected[m].size(); ++i) {
            EXPECT_EQ(items[i]->text(), expected[m][i].caption);
            EXPECT_EQ(items[i]->shortcut(), QKeySequence(expected[m][i].shortcut));
            EXPECT_EQ(items[i]->isEnabled(), expected[m][i].enabled) << expected[m][i].caption;
            EXPECT_FALSE(items[i]->isChecked());
        }
    }
}

// The second argument lists letters already taken, and the first free letter is marked: in "Resume
// Game" with "nrhe", R and e are taken, so s gets the mark; with every letter taken nothing is
// marked; "A" counts as taken by "a".
TEST_F(MainMenuTest, AccessKeysGoToTheFirstFreeLetter)
{
    EXPECT_EQ(WithAccessKey("Resume Game", "nrhe"), "Re&sume Game");
    EXPECT_EQ(WithAccessKey("Pause", "nrhe"), "&Pause");
    EXPECT_EQ(WithAccessKey("ab", "ab"), "ab");
    EXPECT_EQ(WithAccessKey("A b", "a"), "A &b");
}

TEST_F(MainMenuTest, EveryCommandHasOneKeyOfItsOwnAndAMenuItemUnlessItSteersTheBlock)
{
    QSet<int> keys;
    for (const CommandInfo& info : kCommands) {
        const QKeySequence key = KeyOf(info);
        SCOPED_TRACE(info.key.data());
        ASSERT_EQ(key.count(), 1) << "one key, which Qt knows by this name";
        EXPECT_EQ(key[0].keyboardModifiers(), Qt::NoModifier);
        // Checked before the insert, so a second command on the same key is reported.
        EXPECT_FALSE(keys.contains(key[0].key())) << "no key gives two commands";
        keys.insert(key[0].key());
        EXPECT_FALSE(info.keyHelp.empty());

        QAction* item = menu.Item(info.command);
        // Commands outside every menu have neither item nor caption; the others are compared
        // through PlainCaption, so where the access key sits does not matter here.
        if (info.menu == Menu::None) {
            EXPECT_EQ(item, nullptr);
            EXPECT_TRUE(info.caption.empty());
        } else {
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(PlainCaption(item->text()), CaptionOf(info));
            EXPECT_EQ(item->shortcut(), key);
            EXPECT_EQ(item->isCheckable(), info.checkable);
        }
    }
}

TEST_F(MainMenuTest, EachItemsShortcutGivesItsCommand)
{
    // Without this, Pause would be greyed out and its shortcut would give nothing.
    menu.ShowGameState(GameState::Running); // Pause is usable
    ShowActive();
    for (const CommandInfo& info : kCommands) {
        if (info.menu == Menu::None)
            continue;
        // Cleared per command so each key must give exactly its own command, once.
        given.clear();
        QTest::keySequence(&host, KeyOf(info));
        EXPECT_EQ(given, std::vector<Command>{info.command}) << info.key.data();
    }
}

TEST_F(MainMenuTest, PauseItemFollowsTheGame)
{
    struct Case {
        GameState state;
        bool enabled;
        const char* caption;
    };
    // Running and Paused alternate twice to show the caption switching both ways; NoGame then
    // greys the item and restores the Pause caption.
    const Case cases[] = {
        {GameState::Running, true, "&Pause"},
        {GameState::Paused, true, "Re&sume Game"},
        {GameState::Running, true, "&Pause"},
        {GameState::Paused, true, "Re&sume Game"},
        {GameState::NoGame, false, "&Pause"},
    };
    QAction* pause = menu.Item(Command::Pause);
    for (const Case& c : cases) {
        menu.ShowGameState(c.state);
        EXPECT_EQ(pause->isEnabled(), c.enabled) << c.caption;
        EXPECT_EQ(pause->text(), c.caption);
    }
}

TEST_F(MainMenuTest, ATriggeredCheckMarkFlipsItselfUntilTheSettingIsShown)
{
    QAction* music = menu.Item(Command::Music);
    QAction* sound = menu.Item(Command::Sound);
    menu.ShowSoundSettings(true, false);
    EXPECT_TRUE(music->isChecked());
    EXPECT_FALSE(sound->isChecked());

    // Qt flips the mark before the command runs, whatever the command does.
    music->trigger();
    EXPECT_EQ(given, std::vector<Command>{Command::Music});
    // Off now, though the setting never changed, since the callback here only records the command.
    EXPECT_FALSE(music->isChecked());
    // The setting, shown again, is what the mark says.
    menu.ShowSoundSettings(true, false);
    EXPECT_TRUE(music->isChecked());
}
