// Menu commands that open a window pause a running game first, and the game
// stays paused when the window closes.
#include "ProgramFixture.h"
#include "AboutBox.h"
#include "OnlineSettingsDialog.h"
#include "OnlineScoresNotice.h"

#include <QAbstractButton>

using namespace brickvault;
using namespace brickvault::testing;

namespace {

// `name` labels the test case; `key` is the key that opens the command's window.
struct DialogKey {
    const char* name;
    Qt::Key key;
};

class DialogCommand : public ProgramFixture, public ::testing::WithParamInterface<DialogKey> {};

// PrintTo lets gtest print a failing case by its name instead of by its bytes.
void PrintTo(const DialogKey& c, std::ostream* os) { *os << c.name; }

} // namespace

TEST_P(DialogCommand, PausesARunningGameWhichStaysPaused)
{
    StartAndDismissNotice();
    QTest::keyClick(&mainWindow(), Qt::Key_F2);
    ASSERT_TRUE(mainWindow().game().Playing());

    bool pausedWhileOpen = false;
    // Paused() is read while the window is still open, so the game must be paused before the
    // window shows, not after it closes.
    ModalAnswer answer({[&](QWidget* modal) {
        pausedWhileOpen = mainWindow().game().Paused();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            box->button(QMessageBox::No)->click(); // "Reset High scores" asks first
        else
            modal->close();
        return true;
    }});
    QTest::keyClick(&mainWindow(), GetParam().key);
    ASSERT_TRUE(answer.allAnswered());
    EXPECT_TRUE(pausedWhileOpen);
    EXPECT_TRUE(mainWindow().game().Paused());
    // After the window closes, both the title and the Pause item's text must still show the paused
    // state.
    EXPECT_EQ(mainWindow().windowTitle(), "Brickvault - Paused");
    EXPECT_EQ(mainWindow().menu().Item(Command::Pause)->text(), "Re&sume Game");
}

INSTANTIATE_TEST_SUITE_P(Menu, DialogCommand, ::testing::Values(
    DialogKey{"About", Qt::Key_F1}, DialogKey{"ResetHighScores", Qt::Key_F4},
    DialogKey{"HighOfflineScores", Qt::Key_F5}, DialogKey{"Setup", Qt::Key_F9},
    DialogKey{"ViewOnlineHighScores", Qt::Key_F10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramFixture, ResetHighScoresAnsweredYesResetsTheTableAndTheFileAtOnce)
{
    // Ten identical records are built, each with length byte 3, "Ann" from byte 1 and 100 in the
    // score's low byte at offset 24.
    WriteFile("highscore.dat", [] {
        QByteArray record(28, '\0');
        record[0] = 3;
        record.replace(1, 3, "Ann");
        record[24] = 100;
        return record.repeated(10);
    }());
    StartAndDismissNotice();
    SeenBox question;
    ModalAnswer answer({ModalAnswer::PressButton(QMessageBox::Yes, &question)});
    QTest::keyClick(&mainWindow(), Qt::Key_F4);
    ASSERT_TRUE(answer.allAnswered());
    EXPECT_EQ(question.title, "Confirm");
    EXPECT_EQ(question.text, "Are you sure you want to reset the highscores ?");
    EXPECT_EQ(question.icon, int(QMessageBox::Question));
    EXPECT_EQ(program->highScores()[1].Name(), "Nobody");
    EXPECT_EQ(program->highScores()[1].Score(), 0);
    // The first 7 bytes are the length byte 6 followed by "Nobody". They are checked right after
    // the answer and again after Stop, so the reset reaches the file at once and shutdown keeps
    // it.
    EXPECT_EQ(ReadFile("highscore.dat").mid(0, 7), QByteArray("\x06Nobody"));
    Stop();
    EXPECT_EQ(ReadFile("highscore.dat").mid(0, 7), QByteArray("\x06Nobody"));
}

TEST_F(ProgramFixture, DialogCommandsWithoutAGameChangeNothing)
{
    StartAndDismissNotice();
    ModalAnswer answer({[](QWidget* modal) { modal->close(); return true; }});
    QTest::keyClick(&mainWindow(), Qt::Key_F1);
    ASSERT_TRUE(answer.allAnswered());
    // With no game, the About window must leave the game unpaused, the Pause item disabled and the
    // title plain.
    EXPECT_FALSE(mainWindow().game().Paused());
    EXPECT_FALSE(mainWindow().menu().Item(Command::Pause)->isEnabled());
    EXPECT_EQ(mainWindow().windowTitle(), "Brickvault");
}

TEST_F(ProgramFixture, EveryCommandOfTheTableHasSomethingToDo)
{
    StartAndDismissNotice();
    for (const CommandInfo& info : kCommands)
        EXPECT_TRUE(mainWindow().HasAction(info.command)) << info.key.data();
}
