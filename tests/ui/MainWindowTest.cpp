// The main window: geometry, menu, shortcuts and the game's event wiring.
#include "MainWindowFixture.h"
#include "support/ModalAnswer.h"

#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#include <optional>

using namespace brickvault;
using brickvault::testing::MainWindowFixture;
using brickvault::testing::ModalAnswer;
using brickvault::testing::SeenBox;

namespace {

// An empty subclass so these tests run under their own suite name with the fixture's window:
// fixed-seed random numbers, music and sound off.
class MainWindowTest : public MainWindowFixture {};

} // namespace

TEST_F(MainWindowTest, ClientAreaAndSurfacesSitWhereTheyShould)
{
    ShowActive();
    EXPECT_EQ(window->centralWidget()->size(), QSize(400, 400));
    // QRect::bottom() is top + height - 1, so the +1 puts the client area's top on the first row
    // right under the menu bar, with no gap or overlap.
    EXPECT_EQ(window->centralWidget()->geometry().top(), window->menuBar()->geometry().bottom() + 1);
    EXPECT_EQ(window->screen().backdrop->geometry(), QRect(0, 0, 400, 400));
    EXPECT_EQ(window->screen().preview->geometry(), QRect(240, 92, 60, 60));
    EXPECT_EQ(window->screen().playField->geometry(), QRect(27, 83, 178, 298));
    EXPECT_EQ(window->screen().stats->geometry(), QRect(231, 191, 129, 191));
    // Stacking order, bottom to top.
    const QObjectList& children = window->centralWidget()->children();
    EXPECT_LT(children.indexOf(window->screen().backdrop), children.indexOf(window->screen().preview));
    EXPECT_LT(children.indexOf(window->screen().preview), children.indexOf(window->screen().playField));
    EXPECT_LT(children.indexOf(window->screen().playField), children.indexOf(window->screen().stats));
    // Fixed size, no maximise button.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(window->windowTitle(), "Brickvault");
}

TEST_F(MainWindowTest, F2StartsAGameAndArrowsMoveTheBlock)
{
    ShowActive();
    QTest::keyClick(window.get(), Qt::Key_F2);
    ASSERT_TRUE(game().Playing());
    EXPECT_TRUE(window->menu().Item(Command::Pause)->isEnabled());
    EXPECT_TRUE(window->dropTimer().isActive());
    // A new game starts the timer at 460 ms; the interval test further down relies on this value.
    EXPECT_EQ(window->dropTimer().interval(), 460);
    EXPECT_EQ(game().blockX, 6);

    const int x = game().blockX;
    QTest::keyClick(window.get(), Qt::Key_Left);
    EXPECT_EQ(game().blockX, x - 1);
    QTest::keyClick(window.get(), Qt::Key_Down);
    EXPECT_EQ(game().points, 1);
    EXPECT_EQ(game().blockY, 1);
}

TEST_F(MainWindowTest, BeforeTheFirstGameF3AndArrowsDoNothing)
{
    ShowActive();
    // With no game, Pause is greyed out, so F3 is ignored; Down finds no block to move, so no
    // points are scored and the title stays plain.
    QTest::keyClick(window.get(), Qt::Key_F3);
    QTest::keyClick(window.get(), Qt::Key_Down);
    EXPECT_FALSE(game().Playing());
    EXPECT_FALSE(game().Paused());
    EXPECT_EQ(game().points, 0);
    EXPECT_EQ(window->windowTitle(), "Brickvault");
}

TEST_F(MainWindowTest, EachKeyOfTheBlockSteersIt)
{
    struct Case {
        Command command;
        int dx, dy, turns, points;
    };
    // Each steering command with the change it should make to column, row, quarter turns and
    // points; only pushing down scores.
    const Case cases[] = {
        {Command::MoveLeft, -1, 0, 0, 0},
        {Command::MoveRight, +1, 0, 0, 0},
        {Command::Turn, 0, 0, 1, 0},
        {Command::PushDown, 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        const CommandInfo& info = InfoOf(c.command);
        SCOPED_TRACE(info.key.data());
        game().StartGame();
        game().blockY = 2; // room to turn
        const int x = game().blockX, y = game().blockY, rotation = game().curRotation;
        // The key is read from the command table and sent on its own, so this test follows the
        // table rather than fixed keys.
        QTest::keyClick(window.get(), Qt::Key(KeyOf(info)[0].key()));
        EXPECT_EQ(game().blockX, x + c.dx);
        EXPECT_EQ(game().blockY, y + c.dy);
        // Rotation wraps at four: a block at rotation 3 turned once is expected at 0.
        EXPECT_EQ(game().curRotation, (rotation + c.turns) % 4);
        EXPECT_EQ(game().points, c.points);
        game().Abandon();
    }
}

TEST_F(MainWindowTest, ACommandOpeningAWindowFindsTheGamePausedTheOthersFindItRunning)
{
    QObject context;
    for (const CommandInfo& info : kCommands) {
        SCOPED_TRACE(info.key.data());
        std::optional<GameState> seen;
        // The handler records the game's state at the moment the command's action runs; the
        // context object bounds the handler's life, as the context test below shows.
        window->OnCommand(info.command, &context, [&] { seen = game().State(); });
        game().StartGame();
        window->Run(info.command);
        ASSERT_TRUE(seen.has_value());
        // Commands flagged pausesGame are expected to pause the game before their action runs; all
        // others leave it running.
        EXPECT_EQ(*seen, info.pausesGame ? GameState::Paused : GameState::Running);
        game().Abandon();
    }
}

TEST_F(MainWindowTest, ACommandWhoseItemIsGreyedOutDoesNotRun)
{
    QObject context;
    int runs = 0;
    window->OnCommand(Command::Pause, &context, [&] { ++runs; });
    window->Run(Command::Pause); // no game: the item is greyed out
    EXPECT_EQ(runs, 0);
    game().StartGame();
    window->Run(Command::Pause);
    EXPECT_EQ(runs, 1);
}

TEST_F(MainWindowTest, AnActionEndsWithItsContext)
{
    auto context = std::make_unique<QObject>();
    int runs = 0;
    window->OnCommand(Command::About, context.get(), [&] { ++runs; });
    EXPECT_TRUE(window->HasAction(Command::About));
    window->Run(Command::About);
    // Destroying the context drops the registered action, so the second Run finds no action and
    // runs stays at one.
    context.reset();
    EXPECT_FALSE(window->HasAction(Command::About));
    window->Run(Command::About);
    EXPECT_EQ(runs, 1);
}

TEST_F(MainWindowTest, F3PausesAndResumes)
{
    ShowActive();
    QTest::keyClick(window.get(), Qt::Key_F2);
    QTest::keyClick(window.get(), Qt::Key_F3);
    EXPECT_TRUE(game().Paused());
    EXPECT_EQ(window->windowTitle(), "Brickvault - Paused");
    EXPECT_EQ(window->menu().Item(Command::Pause)->text(), "Re&sume Game");
    QTest::keyClick(window.get(), Qt::Key_F3);
    EXPECT_TRUE(game().Playing());
    EXPECT_EQ(window->windowTitle(), "Brickvault");
    EXPECT_EQ(window->menu().Item(Command::Pause)->text(), "&Pause");
}

TEST_F(MainWindowTest, NewDuringAGamePausesFirstAndNoKeepsItPaused)
{
    ShowActive();
    QTest::keyClick(window.get(), Qt::Key_F2);
    // One tick first, so the recorded row shows whether the block moves later.
    game().Tick();
    const int y = game().blockY;

    SeenBox seen;
    bool pausedWhenAsked = false;
    // The answer reads the game's state while the question box is open, then presses No and fills
    // seen with the box's title, icon and text.
    ModalAnswer answer({[&](QWidget* modal) {
        pausedWhenAsked = game().Paused();
        return ModalAnswer::PressButton(QMessageBox::No, &seen)(modal);
    }});
    window->menu().Item(Command::NewGame)->trigger();
    ASSERT_TRUE(answer.allAnswered());
    EXPECT_TRUE(pausedWhenAsked);
    EXPECT_EQ(seen.title, "New game");
    EXPECT_EQ(seen.icon, int(QMessageBox::Question));
    EXPECT_EQ(seen.text, "You are already playing a game, starting a new game will stop the "
                         "current game!\nAre you sure you want to start a new game ?");
    EXPECT_TRUE(game().Paused());
    // The row is unchanged, so answering No leaves the game paused rather than resuming it.
    EXPECT_EQ(game().blockY, y);
    EXPECT_EQ(window->menu().Item(Command::Pause)->text(), "Re&sume Game");
}

TEST_F(MainWindowTest, NewDuringAGameAnsweredYesStartsAFreshGame)
{
    ShowActive();
    QTest::keyClick(window.get(), Qt::Key_F2);
    game().points = 77;
    ModalAnswer answer({ModalAnswer::PressButton(QMessageBox::Yes)});
    window->menu().Item(Command::NewGame)->trigger();
    ASSERT_TRUE(answer.allAnswered());
    EXPECT_TRUE(game().Playing());
    EXPECT_EQ(game().points, 0);
    EXPECT_EQ(window->windowTitle(), "Brickvault");
}

TEST_F(MainWindowTest, DropTimerTicksMoveTheBlock)
{
    game().StartGame();
    window->dropTimer().setInterval(5); // faster than the game would, to keep the test short
    // Polls for up to 5000 ms until the block has dropped at least two rows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return game().blockY >= 2; }, 5000));
}

TEST_F(MainWindowTest, TimerPeriodChangesOnlyWhenTheLevelChanges)
{
    game().StartGame();
    QTimer* timer = &window->dropTimer();
    const int id = timer->timerId();
    window->SetDropTimerInterval(460); // the same value: the running count is kept
    // QTimer restarts an active timer when its interval is set, so an unchanged timer id is taken
    // as the sign that the equal value left the timer alone.
    EXPECT_EQ(timer->timerId(), id);
    window->SetDropTimerInterval(440);
    EXPECT_EQ(timer->interval(), 440);
}

TEST_F(MainWindowTest, MinimisingPausesARunningGame)
{
    ShowActive();
    game().StartGame();
    window->showMinimized();
    // Minimising reaches the game through window events, so the test polls for up to 2 s rather
    // than checking at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return game().Paused(); }, 2000));
    window->showNormal();
    EXPECT_TRUE(game().Paused()) << "restoring does not resume";
}

TEST_F(MainWindowTest, ExitClosesTheWindow)
{
    ShowActive();
    game().StartGame();
    window->menu().Item(Command::Exit)->trigger();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, LosingTheFocusToAnotherProgramPausesTheGame)
{
    game().StartGame(); // the window is not shown: the focus is elsewhere
    // The application-state signal is emitted directly, as the window system would emit it when
    // the focus moves to another program.
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_TRUE(QTest::qWaitFor([&] { return game().Paused(); }, 2000));
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    // A short wait lets any handler react to the return before the paused state is checked.
    QTest::qWait(50);
    EXPECT_TRUE(game().Paused()) << "coming back does not resume";
}

TEST_F(MainWindowTest, PassingThroughAnInactiveMomentBetweenOwnWindowsDoesNotPause)
{
    ShowActive();
    game().StartGame();
    // Here the window is shown and active, unlike in the hidden-window test above, and the game is
    // expected to keep playing after the inactive signal.
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    QTest::qWait(300); // longer than the wait before a deactivation counts
    EXPECT_TRUE(game().Playing());
}
