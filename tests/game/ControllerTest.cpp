// The game controller: starting, falling, locking, keys, pausing, game over.
#include "Game.h"
#include "RecordingView.h"
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

using namespace brickvault;
using brickvault::testing::RecordingView;
using brickvault::testing::Screen;
using brickvault::testing::ScriptedRandom;
using Calls = std::vector<std::string>;

namespace {

// Fixture that owns a RecordingView and the Game under test; Start builds a fresh game over a
// scripted random source and then drops the calls it recorded, so each test's checks see only what
// happened afterwards.
class Controller : public ::testing::Test {
protected:
    RecordingView view;
    // Points into the source that the game owns; Start sets it, and it stays valid only while game
    // holds that source.
    ScriptedRandom* random = nullptr;
    std::unique_ptr<Game> game;

    // The script lists draws in the game's order: next kind, next rotation,
    // falling kind, falling rotation at the start, then the next kind and
    // rotation at every lock.
    void Start(std::deque<int> script = {5, 0, 1, 1})
    {
        // The raw pointer is taken before ownership moves into the Game, which keeps the source
        // alive from then on.
        auto source = std::make_unique<ScriptedRandom>(std::move(script));
        random = source.get();
        game = std::make_unique<Game>(view, std::move(source));
        view.game = game.get();
        // Sound and music are on, so audio calls reach the recorded list unless a test switches
        // them off.
        view.soundOn = true;
        view.musicOn = true;
        game->StartGame();
        // The start's own calls are dropped; the tests that check StartGame build their own Game
        // instead.
        view.calls.clear();
    }

    // The falling block as the game has it.
    Screen::Block FallingBlock() const
    {
        return {game->curBlock, game->curRotation, game->blockX, game->blockY};
    }

    // Colour 3 everywhere except gapX, so the row stays incomplete until something fills that one
    // cell.
    void FillRowExcept(int y, int gapX)
    {
        for (int x = 0; x < kWellWidth; ++x)
            game->playField[x][y] = x == gapX ? 0 : 3;
    }

    // Ticks until the falling block has been locked once.
    void TickUntilLocked()
    {
        // One tick per row plus one bounds the wait, so a block that never locks fails the test
        // instead of looping forever.
        const int limit = kWellHeight + 1;
        for (int i = 0; i < limit; ++i) {
            const int y = game->blockY;
            game->Tick();
            // A lock brings in a new block at row 0, so a blockY that fails to grow marks the
            // lock; this also returns when a block locks at row 0.
            if (game->blockY <= y)
                return;
        }
        FAIL() << "the block never locked";
    }

    int Count(const std::string& call) const
    {
        return static_cast<int>(std::count(view.calls.begin(), view.calls.end(), call));
    }
};

} // namespace

TEST_F(Controller, StartGameDrawsAndSetsUpInOrder)
{
    // A separate Game, so score, lines and field can be dirtied before StartGame and its draws can
    // be seen from the first one.
    auto source = std::make_unique<ScriptedRandom>(std::deque<int>{3, 2, 6, 1});
    ScriptedRandom* script = source.get();
    Game fresh(view, std::move(source));
    view.game = &fresh;
    view.musicOn = true;
    fresh.points = 99;
    fresh.lines = 42;
    fresh.playField[0][19] = 1;
    fresh.StartGame();

    // The source is seeded once, and then the four scripted draws go, in order, to next kind, next
    // rotation, falling kind and falling rotation.
    EXPECT_EQ(script->seeds, 1);
    EXPECT_EQ(fresh.nextBlock, 3);
    EXPECT_EQ(fresh.nextRotation, 2);
    EXPECT_EQ(fresh.curBlock, 6);
    EXPECT_EQ(fresh.curRotation, 1);
    EXPECT_EQ(fresh.points, 0);
    EXPECT_EQ(fresh.lines, 0);
    EXPECT_EQ(fresh.level, 1);
    // StartGame empties the well, and the locked cells it shows match an empty grid.
    EXPECT_EQ(fresh.playField[0][19], 0);
    EXPECT_TRUE(fresh.Playing());
    EXPECT_FALSE(fresh.Paused());
    // On screen: the block entering a clean well, the next block, the new
    // statistics, and the game shown as running.
    EXPECT_EQ(view.screen.block, (Screen::Block{6, 1, 6, 0}));
    EXPECT_EQ(view.screen.lockedCells, PlayFieldGrid{});
    EXPECT_FALSE(view.screen.gameOver);
    EXPECT_EQ(view.screen.preview, (Screen::Preview{3, 2}));
    EXPECT_EQ(view.screen.stats, (Screen::Stats{1, 0, 0}));
    EXPECT_EQ(view.state, GameState::Running);
    EXPECT_TRUE(view.timerEnabled);
    // 460 ms at level 1; the tests below see 440 at level 2 and 420 at level 3.
    EXPECT_EQ(view.timerInterval, 460);
    // The music from its beginning.
    EXPECT_EQ(view.Heard(), (Calls{"RewindMusic", "PlayMusic"}));
}

TEST_F(Controller, NewGameLeavesMusicOffWhenThePlayerSwitchedItOff)
{
    Game fresh(view, std::make_unique<ScriptedRandom>(std::deque<int>{1, 0}));
    view.game = &fresh;
    view.musicOn = false;
    fresh.StartGame();
    EXPECT_TRUE(fresh.Playing());
    EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "PlayMusic"), 0);
}

TEST_F(Controller, FirstBlockEntersAtColumnSixLaterBlocksAtFive)
{
    // The default script drops a vertical bar first; after each lock the next block enters at
    // column 5.
    Start();
    EXPECT_EQ(game->blockX, 6);
    EXPECT_EQ(game->blockY, 0);
    TickUntilLocked();
    EXPECT_EQ(game->blockX, 5);
    EXPECT_EQ(game->blockY, 0);
    TickUntilLocked();
    EXPECT_EQ(game->blockX, 5);
}

TEST_F(Controller, TickMovesTheBlockDownAndRedraws)
{
    Start();
    game->Tick();
    EXPECT_EQ(game->blockY, 1);
    EXPECT_EQ(view.screen.block, FallingBlock()) << "the well shows the block where it is now";
    // A plain step makes no audio call.
    EXPECT_TRUE(view.Heard().empty());
}

TEST_F(Controller, ALockSoundsTheDropAndShowsTheNewBlocksAndStatistics)
{
    Start({5, 0, 1, 1, 7, 3}); // a vertical bar falls, a square is next
    game->blockY = 16;         // resting on the floor
    game->Tick();
    // Only the drop sound plays: no row is complete, so there is no remove sound and neither the
    // period nor the statistics change.
    EXPECT_EQ(view.Heard(), (Calls{"PlaySound(drop.wav,sync)"}));
    EXPECT_EQ(view.timerInterval, 460);
    EXPECT_EQ(view.screen.stats, (Screen::Stats{1, 0, 0}));
    EXPECT_EQ(view.screen.preview, (Screen::Preview{7, 3}));
    EXPECT_EQ(view.screen.block, (Screen::Block{5, 0, 5, 0})) << "the square enters at column 5";
    EXPECT_EQ(view.screen.lockedCells, game->playField) << "the locked bar is on the well";
    EXPECT_EQ(game->curBlock, 5);
    EXPECT_EQ(game->nextBlock, 7);
    EXPECT_EQ(game->nextRotation, 3);
    // The bar's cells lie in frame column 1, so at blockX 6 they land in column 7, with the bottom
    // one at row 19 in the bar's colour 1.
    EXPECT_EQ(game->playField[7][19], 1);
}

TEST_F(Controller, FourRowClearPlaysDropThenRemoveAndScores)
{
    Start({5, 0, 1, 1});
    game->lines = 20; // level 3
    game->UpdateLevel();
    for (int y = 16; y < 20; ++y)
        FillRowExcept(y, 7); // the bar in frame column 1 at x = 6 fills column 7
    game->blockY = 16;
    view.calls.clear();
    // The bar at rows 16 to 19 fills the four gaps in column 7 and clears all four rows at once.
    game->DropStep();
    // The drop sound plays synchronously before the asynchronous remove sound, and the test checks
    // the order, not just which sounds play.
    EXPECT_EQ(view.Heard(), (Calls{"PlaySound(drop.wav,sync)", "PlaySound(remove.wav,async)"}));
    EXPECT_EQ(view.timerInterval, 420);
    // 20 + 4 = 24 lines keeps the level at 3, so the period stays 420; the four rows at that level
    // earn 480 points.
    EXPECT_EQ(view.screen.stats, (Screen::Stats{3, 24, 480}));
    EXPECT_EQ(game->points, 480);
    EXPECT_EQ(game->lines, 24);
    for (int x = 0; x < kWellWidth; ++x)
        EXPECT_EQ(game->playField[x][19], 0);
}

TEST_F(Controller, GameOverShowsThePictureStopsEverythingAndThenEndsTheGame)
{
    Start({5, 0, 5, 0});
    for (int y = 2; y < 20; ++y)
        FillRowExcept(y, y % 2 ? 0 : 1); // a tall heap without full rows
    // The square locks at rows 0..1, columns 6..7; the next square cannot enter at 5.
    std::vector<bool> playingAt;
    // A snapshot taken inside the view's call hook at the moment GameEnded is recorded, because
    // the final state cannot show what held at that point.
    struct {
        bool timerEnabled = true, musicStopped = false, gameOverShown = false;
        GameState state = GameState::Running;
    } atGameEnded;
    // Playing() is sampled at ShowGameOver and at GameEnded to fix their order relative to the
    // moment the game stops.
    view.onCall = [&](const std::string& call) {
        if (call == "ShowGameOver" || call == "GameEnded")
            playingAt.push_back(game->Playing());
        if (call == "GameEnded") {
            const Calls heard = view.Heard();
            atGameEnded = {view.timerEnabled, !heard.empty() && heard.back() == "StopMusic",
                           view.screen.gameOver, view.state};
        }
    };
    game->Tick();
    // The picture is drawn while the game still runs; the game-end
    // procedure finds it over, with the timer and the music stopped.
    EXPECT_EQ(playingAt, (std::vector<bool>{true, false}));
    EXPECT_FALSE(atGameEnded.timerEnabled);
    EXPECT_TRUE(atGameEnded.musicStopped);
    EXPECT_TRUE(atGameEnded.gameOverShown);
    EXPECT_EQ(atGameEnded.state, GameState::NoGame);
    EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "GameEnded"), 1);
    // No remove sound, since the heap has no full row, and no rewind: only the drop and the music
    // stopping.
    EXPECT_EQ(view.Heard(), (Calls{"PlaySound(drop.wav,sync)", "StopMusic"}));
    // What stays on screen: the picture, an empty preview, the statistics.
    EXPECT_TRUE(view.screen.gameOver);
    EXPECT_FALSE(view.screen.block);
    EXPECT_FALSE(view.screen.preview);
    EXPECT_EQ(view.screen.stats, (Screen::Stats{1, 0, 0}));
    EXPECT_FALSE(game->Playing());
    EXPECT_FALSE(game->Paused());
    EXPECT_EQ(view.state, GameState::NoGame);
}

TEST_F(Controller, DownKeysPointCountsBeforeGameEndedAndStatsAreRedrawnAfter)
{
    // The same heap as in the game-over case, so the Down key's step locks the square and ends the
    // game.
    Start({5, 0, 5, 0});
    for (int y = 2; y < 20; ++y)
        FillRowExcept(y, y % 2 ? 0 : 1);
    game->points = 10;
    int pointsSeenByGameEnded = -1;
    view.onCall = [&](const std::string& call) {
        if (call == "GameEnded")
            pointsSeenByGameEnded = game->points;
    };
    game->Steer(BlockCommand::PushDown);
    // GameEnded sees 11, so the press's point is added before the end procedure runs.
    EXPECT_EQ(pointsSeenByGameEnded, 11);
    EXPECT_EQ(view.screen.stats->points, 11) << "the panel shows the Down key's point";
    EXPECT_TRUE(view.screen.gameOver) << "the picture stays";
}

TEST_F(Controller, DownKeyEarnsAPointOnEveryPress)
{
    Start();
    game->Steer(BlockCommand::PushDown);
    EXPECT_EQ(game->points, 1);
    // One press moves the block one row and redraws both the block and the statistics.
    EXPECT_EQ(game->blockY, 1);
    EXPECT_EQ(view.screen.stats->points, 1);
    EXPECT_EQ(view.screen.block, FallingBlock());
    game->blockY = 16; // resting on the floor: the press locks it and still earns
    game->Steer(BlockCommand::PushDown);
    EXPECT_EQ(game->points, 2);
    EXPECT_EQ(game->blockY, 0);
}

TEST_F(Controller, ArrowsMoveAndTurnOnlyWhenTheBlockFits)
{
    Start({5, 0, 1, 1}); // vertical bar, cells in frame column 1
    // From column 6 to 5, then two steps right to 7; each move is accepted only if the bar fits.
    game->Steer(BlockCommand::MoveLeft);
    EXPECT_EQ(game->blockX, 5);
    game->Steer(BlockCommand::MoveRight);
    game->Steer(BlockCommand::MoveRight);
    EXPECT_EQ(game->blockX, 7);
    EXPECT_EQ(view.screen.block, FallingBlock());
    EXPECT_TRUE(view.Heard().empty());

    view.calls.clear();
    game->Steer(BlockCommand::Turn);
    EXPECT_EQ(game->curRotation, 2);
    EXPECT_EQ(view.screen.block, FallingBlock());
    // An accepted turn goes from rotation 1 to 2 and plays the flip sound.
    EXPECT_EQ(view.Heard(), (Calls{"PlaySound(flip.wav,async)"}));

    // Against the wall: the bar at x = -1 cannot move further or turn flat.
    game->curRotation = 1;
    game->blockX = -1;
    view.calls.clear();
    game->Steer(BlockCommand::MoveLeft);
    game->Steer(BlockCommand::Turn);
    EXPECT_EQ(game->blockX, -1);
    EXPECT_EQ(game->curRotation, 1);
    // Refused moves and turns leave the view untouched, not even redrawing it.
    EXPECT_TRUE(view.calls.empty());

    // Against locked cells.
    game->blockX = 3;
    game->playField[5][1] = 4; // where the flat bar would lie
    game->Steer(BlockCommand::Turn);
    EXPECT_EQ(game->curRotation, 1);
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(Controller, TurnWrapsFromThreeToZeroAndFlipIsSilentWithoutSound)
{
    // Kind 6 falls at rotation 3, so one turn must wrap to 0.
    Start({5, 0, 6, 3});
    view.soundOn = false;
    game->Steer(BlockCommand::Turn);
    EXPECT_EQ(game->curRotation, 0);
    EXPECT_EQ(view.screen.block, FallingBlock());
    // With sound off, the accepted turn still redraws but makes no PlaySound call.
    EXPECT_TRUE(view.Heard().empty());
}

TEST_F(Controller, KeysAndTicksDoNothingUnlessPlaying)
{
    // A game that was never started: keys and a DropStep must produce no call and no point.
    RecordingView idle;
    Game fresh(idle, std::make_unique<ScriptedRandom>(std::deque<int>{1, 0}));
    idle.game = &fresh;
    for (BlockCommand command : {BlockCommand::MoveLeft, BlockCommand::MoveRight,
                                 BlockCommand::Turn, BlockCommand::PushDown})
        fresh.Steer(command);
    fresh.DropStep();
    EXPECT_TRUE(idle.calls.empty());
    EXPECT_EQ(fresh.points, 0);

    Start();
    game->Pause();
    view.calls.clear();
    // Position, rotation and points before the ignored input; the paused game must leave all four
    // unchanged.
    const auto before = std::tuple(game->blockX, game->blockY, game->curRotation, game->points);
    for (BlockCommand command : {BlockCommand::MoveLeft, BlockCommand::MoveRight,
                                 BlockCommand::Turn, BlockCommand::PushDown})
        game->Steer(command);
    game->Tick();
    EXPECT_EQ(before, std::tuple(game->blockX, game->blockY, game->curRotation, game->points));
    EXPECT_TRUE(view.Heard().empty());
    EXPECT_TRUE(view.screen.pauseNotice) << "the paused picture stays";
}

TEST_F(Controller, PauseAndResumeShowAndSoundTheChange)
{
    Start();
    game->points = 7;
    // Pausing plays the pause sound and then stops the music; resuming plays the sound again and
    // restarts the music.
    game->TogglePause();
    EXPECT_EQ(view.state, GameState::Paused);
    EXPECT_TRUE(view.screen.pauseNotice);
    EXPECT_EQ(view.Heard(), (Calls{"PlaySound(pause.wav,async)", "StopMusic"}));
    EXPECT_FALSE(game->Playing());
    EXPECT_TRUE(game->Paused());

    view.calls.clear();
    game->TogglePause();
    EXPECT_EQ(view.state, GameState::Running);
    EXPECT_FALSE(view.screen.pauseNotice) << "the panel is written afresh";
    EXPECT_EQ(view.screen.stats->points, 7);
    // The music goes on from where it stopped: no rewind.
    EXPECT_EQ(view.Heard(), (Calls{"PlaySound(pause.wav,async)", "PlayMusic"}));
    EXPECT_TRUE(game->Playing());
    EXPECT_FALSE(game->Paused());
}

TEST_F(Controller, PauseWithoutSoundOrMusicTouchesNeither)
{
    Start();
    view.soundOn = false;
    view.musicOn = false;
    // A pause and a resume, checked only for the absence of any sound or music call.
    game->TogglePause();
    game->TogglePause();
    for (const auto& call : view.calls) {
        EXPECT_EQ(call.find("PlaySound"), std::string::npos);
        EXPECT_EQ(call.find("Music"), std::string::npos);
    }
}

TEST_F(Controller, PauseNeverResumes)
{
    Start();
    game->Pause();
    EXPECT_TRUE(game->Paused());
    view.calls.clear();
    // A second Pause on a paused game makes no call and keeps it paused, unlike TogglePause.
    game->Pause();
    EXPECT_TRUE(game->Paused());
    EXPECT_FALSE(game->Playing());
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(Controller, PauseDoesNothingWhileNoGameExists)
{
    RecordingView idle;
    // Built with the view alone and never started, so neither pause call may change the state or
    // reach the view.
    Game fresh(idle);
    idle.game = &fresh;
    fresh.TogglePause();
    fresh.Pause();
    EXPECT_FALSE(fresh.Playing());
    EXPECT_FALSE(fresh.Paused());
    EXPECT_TRUE(idle.calls.empty());
}

// The states of a game and the events between them, as the game keeps them,
// as it shows them to its view and as the timer follows them.
TEST_F(Controller, StateTableDrivenByEvents)
{
    // One observation: the game's own flags, the state the view shows, and whether the drop timer
    // runs.
    struct Seen {
        bool playing, paused, exists;
        GameState shown;
        bool timer;
        bool operator==(const Seen&) const = default;
    };
    // Each observation also checks that the game's State() agrees with the state last shown to the
    // view.
    auto seen = [&] {
        EXPECT_EQ(game->State(), view.state);
        return Seen{game->Playing(), game->Paused(), game->GameExists(), view.state,
                    view.timerEnabled};
    };
    const Seen running{true, false, true, GameState::Running, true};
    const Seen paused{false, true, true, GameState::Paused, true};
    // After game over no game exists and the timer is off.
    const Seen over{false, false, false, GameState::NoGame, false};

    Start({5, 0, 5, 0});
    EXPECT_EQ(seen(), running);
    game->Pause(); // deactivation, minimising, a dialog
    EXPECT_EQ(seen(), paused);
    game->Pause();
    EXPECT_EQ(seen(), paused);
    game->TogglePause(); // the Pause command
    EXPECT_EQ(seen(), running);
    game->TogglePause();
    EXPECT_EQ(seen(), paused);
    // Back to running, so the heap and the tick below end a running game.
    game->TogglePause();

    for (int y = 2; y < 20; ++y)
        FillRowExcept(y, y % 2 ? 0 : 1);
    game->Tick();
    EXPECT_EQ(seen(), over);
    // Pause commands after the end change nothing.
    game->TogglePause();
    game->Pause();
    EXPECT_EQ(seen(), over);

    game->StartGame(); // New after the end: a fresh game at once
    EXPECT_EQ(seen(), running);
    // A fresh game's first block enters at column 6 again.
    EXPECT_EQ(game->blockX, 6);
}

TEST_F(Controller, PausedGameResumesFromWhereItStopped)
{
    Start();
    game->Tick();
    // Five ticks while paused leave the block at row 1; the first tick after resuming moves it to
    // row 2.
    game->TogglePause();
    for (int i = 0; i < 5; ++i)
        game->Tick();
    EXPECT_EQ(game->blockY, 1);
    game->TogglePause();
    game->Tick();
    EXPECT_EQ(game->blockY, 2);
}

TEST_F(Controller, ALevelUpChangesThePeriodAtTheLock)
{
    Start({5, 0, 1, 1});
    // Nine lines; clearing row 19 with the bar makes ten and lifts the level to 2.
    game->lines = 9;
    game->UpdateLevel();
    FillRowExcept(19, 7);
    game->blockY = 16;
    view.calls.clear();
    game->DropStep();
    EXPECT_EQ(game->level, 2);
    EXPECT_EQ(view.timerInterval, 440);
    // The period is set exactly once, at the level change.
    EXPECT_EQ(Count("SetDropTimerInterval(440)"), 1);
}

// Leaving the program ends a running or paused game on the spot; a game that
// is already over, or none at all, is left alone. Afterwards no tick or key
// can end it and call the game-end procedure.
TEST_F(Controller, AbandonEndsAGameWithoutTheGameEndProcedure)
{
    struct Case {
        const char* what;
        std::function<void()> setUp;
        Calls calls;
    };
    // Abandon's calls: timer off, NoGame shown, music stopped; there is no GameEnded and no
    // game-over picture.
    const Calls ended{"SetDropTimerEnabled(0)", "GameStateChanged(NoGame)", "StopMusic"};
    const Case cases[] = {
        {"running", [] {}, ended},
        {"paused", [this] { game->TogglePause(); }, ended},
        {"paused with the music off",
         [this] {
             // The music is switched off before the pause, yet StopMusic is still expected when
             // the game is abandoned.
             view.musicOn = false;
             game->TogglePause();
         },
         ended},
        {"already over",
         [this] {
             for (int y = 2; y < 20; ++y)
                 FillRowExcept(y, y % 2 ? 0 : 1);
             // Here the tick ends the game normally, so Abandon finds nothing to end and makes no
             // call.
             game->Tick();
             ASSERT_FALSE(game->GameExists());
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start({5, 0, 5, 0});
        c.setUp();
        for (int y = 2; y < 20; ++y)
            FillRowExcept(y, y % 2 ? 0 : 1); // the next lock would end the game
        // Calls from setUp, including a natural game end, are dropped so that only Abandon's calls
        // are compared.
        view.calls.clear();

        game->Abandon();
        EXPECT_EQ(view.calls, c.calls);
        EXPECT_FALSE(game->Playing());
        EXPECT_FALSE(game->Paused());
        EXPECT_EQ(view.state, GameState::NoGame);
        EXPECT_FALSE(view.timerEnabled);

        view.calls.clear();
        // Input after the abandon must neither revive the game nor run the end procedure.
        for (int i = 0; i < kWellHeight; ++i) {
            game->Tick();
            game->Steer(BlockCommand::PushDown);
            game->TogglePause();
        }
        EXPECT_EQ(Count("GameEnded"), 0);
        EXPECT_FALSE(game->GameExists());
    }
}
