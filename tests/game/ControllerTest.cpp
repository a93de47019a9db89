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
using brickvault::testing::ScriptedRandom;
using Calls = std::vector<std::string>;

namespace {

class Controller : public ::testing::Test {
protected:
    RecordingView view;
    ScriptedRandom* random = nullptr;
    std::unique_ptr<Game> game;

    // The script lists draws in the game's order: next kind, next rotation,
    // falling kind, falling rotation at the start, then the next kind and
    // rotation at every lock.
    void Start(std::deque<int> script = {5, 0, 1, 1})
    {
        auto source = std::make_unique<ScriptedRandom>(std::move(script));
        random = source.get();
        game = std::make_unique<Game>(view, std::move(source));
        game->SoundOn = true;
        game->MusicOn = true;
        game->StartGame();
        view.calls.clear();
    }

    void FillRowExcept(int y, int gapX)
    {
        for (int x = 0; x < kWellWidth; ++x)
            game->PlayField[x][y] = x == gapX ? 0 : 3;
    }

    // Ticks until the falling block has been locked once.
    void TickUntilLocked()
    {
        const int limit = kWellHeight + 1;
        for (int i = 0; i < limit; ++i) {
            const int y = game->BlockY;
            game->Tick();
            if (game->BlockY <= y)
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
    auto source = std::make_unique<ScriptedRandom>(std::deque<int>{3, 2, 6, 1});
    ScriptedRandom* script = source.get();
    Game fresh(view, std::move(source));
    fresh.MusicOn = true;
    fresh.Points = 99;
    fresh.Lines = 42;
    fresh.PlayField[0][19] = 1;
    fresh.StartGame();

    EXPECT_EQ(script->seeds, 1);
    EXPECT_EQ(fresh.NextBlock, 3);
    EXPECT_EQ(fresh.NextRotation, 2);
    EXPECT_EQ(fresh.CurBlock, 6);
    EXPECT_EQ(fresh.CurRotation, 1);
    EXPECT_EQ(fresh.Points, 0);
    EXPECT_EQ(fresh.Lines, 0);
    EXPECT_EQ(fresh.Level, 1);
    EXPECT_EQ(fresh.PlayField[0][19], 0);
    EXPECT_TRUE(fresh.Playing());
    EXPECT_FALSE(fresh.Paused());
    EXPECT_EQ(view.calls, (Calls{"SetDropTimerInterval(460)", "SetDropTimerEnabled(1)",
                                 "RestorePlayField", "DrawBlock(6,0,6,1)", "ClearPreview",
                                 "DrawPreview", "ClearStats", "DrawStats", "GameStateChanged(Running)",
                                 "RewindMusic", "PlayMusic"}));
}

TEST_F(Controller, NewGameLeavesMusicOffWhenThePlayerSwitchedItOff)
{
    Game fresh(view, std::make_unique<ScriptedRandom>(std::deque<int>{1, 0}));
    fresh.MusicOn = false;
    fresh.StartGame();
    EXPECT_FALSE(fresh.MusicOn);
    EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "PlayMusic"), 0);
}

TEST_F(Controller, FirstBlockEntersAtColumnSixLaterBlocksAtFive)
{
    Start();
    EXPECT_EQ(game->BlockX, 6);
    EXPECT_EQ(game->BlockY, 0);
    TickUntilLocked();
    EXPECT_EQ(game->BlockX, 5);
    EXPECT_EQ(game->BlockY, 0);
    TickUntilLocked();
    EXPECT_EQ(game->BlockX, 5);
}

TEST_F(Controller, TickMovesTheBlockDownAndRedraws)
{
    Start();
    game->Tick();
    EXPECT_EQ(game->BlockY, 1);
    EXPECT_EQ(view.calls, (Calls{"RedrawPlayField"}));
}

TEST_F(Controller, LockCallsInOrder)
{
    Start({5, 0, 1, 1, 7, 3}); // a vertical bar falls, a square is next
    game->BlockY = 16;         // resting on the floor
    game->Tick();
    EXPECT_EQ(view.calls, (Calls{"PlaySound(drop.wav,sync)", "SetDropTimerInterval(460)",
                                 "ClearStats", "DrawStats", "ClearPreview", "DrawPreview",
                                 "RedrawPlayField"}));
    EXPECT_EQ(game->CurBlock, 5);
    EXPECT_EQ(game->NextBlock, 7);
    EXPECT_EQ(game->NextRotation, 3);
    EXPECT_EQ(game->PlayField[7][19], 1);
}

TEST_F(Controller, FourRowClearPlaysDropThenRemoveAndScores)
{
    Start({5, 0, 1, 1});
    game->Lines = 20; // level 3
    game->UpdateLevel();
    for (int y = 16; y < 20; ++y)
        FillRowExcept(y, 7); // the bar in frame column 1 at x = 6 fills column 7
    game->BlockY = 16;
    view.calls.clear();
    game->DropStep();
    EXPECT_EQ(view.calls, (Calls{"PlaySound(drop.wav,sync)", "PlaySound(remove.wav,async)",
                                 "SetDropTimerInterval(420)", "ClearStats", "DrawStats",
                                 "ClearPreview", "DrawPreview"}));
    EXPECT_EQ(game->Points, 480);
    EXPECT_EQ(game->Lines, 24);
    for (int x = 0; x < kWellWidth; ++x)
        EXPECT_EQ(game->PlayField[x][19], 0);
}

TEST_F(Controller, GameOverCallsInOrderWithThePictureDrawnWhilePlaying)
{
    Start({5, 0, 5, 0});
    for (int y = 2; y < 20; ++y)
        FillRowExcept(y, y % 2 ? 0 : 1); // a tall heap without full rows
    // The square locks at rows 0..1, columns 6..7; the next square cannot enter at 5.
    std::vector<bool> playingAt;
    view.onCall = [&](const std::string& call) {
        if (call == "ShowGameOver" || call == "GameEnded")
            playingAt.push_back(game->Playing());
    };
    game->Tick();
    EXPECT_EQ(view.calls, (Calls{"PlaySound(drop.wav,sync)", "SetDropTimerInterval(460)",
                                 "ClearStats", "DrawStats", "ClearPreview", "DrawPreview",
                                 "ShowGameOver", "SetDropTimerEnabled(0)", "GameStateChanged(NoGame)",
                                 "StopMusic", "GameEnded", "RedrawPlayField"}));
    EXPECT_EQ(playingAt, (std::vector<bool>{true, false}));
    EXPECT_FALSE(game->Playing());
    EXPECT_FALSE(game->Paused());
    EXPECT_EQ(view.state, GameState::NoGame);
}

TEST_F(Controller, DownKeysPointCountsBeforeGameEndedAndStatsAreRedrawnAfter)
{
    Start({5, 0, 5, 0});
    for (int y = 2; y < 20; ++y)
        FillRowExcept(y, y % 2 ? 0 : 1);
    game->Points = 10;
    int pointsSeenByGameEnded = -1;
    view.onCall = [&](const std::string& call) {
        if (call == "GameEnded")
            pointsSeenByGameEnded = game->Points;
    };
    game->Steer(BlockCommand::PushDown);
    EXPECT_EQ(pointsSeenByGameEnded, 11);
    const Calls tail(view.calls.end() - 3, view.calls.end());
    EXPECT_EQ(tail, (Calls{"GameEnded", "DrawStats", "RedrawPlayField"}));
}

TEST_F(Controller, DownKeyEarnsAPointOnEveryPress)
{
    Start();
    game->Steer(BlockCommand::PushDown);
    EXPECT_EQ(game->Points, 1);
    EXPECT_EQ(game->BlockY, 1);
    EXPECT_EQ(view.calls, (Calls{"DrawStats", "RedrawPlayField"}));
    game->BlockY = 16; // resting on the floor: the press locks it and still earns
    game->Steer(BlockCommand::PushDown);
    EXPECT_EQ(game->Points, 2);
    EXPECT_EQ(game->BlockY, 0);
}

TEST_F(Controller, ArrowsMoveAndTurnOnlyWhenTheBlockFits)
{
    Start({5, 0, 1, 1}); // vertical bar, cells in frame column 1
    game->Steer(BlockCommand::MoveLeft);
    EXPECT_EQ(game->BlockX, 5);
    game->Steer(BlockCommand::MoveRight);
    game->Steer(BlockCommand::MoveRight);
    EXPECT_EQ(game->BlockX, 7);
    EXPECT_EQ(view.calls, (Calls{"RedrawPlayField", "RedrawPlayField", "RedrawPlayField"}));

    view.calls.clear();
    game->Steer(BlockCommand::Turn);
    EXPECT_EQ(game->CurRotation, 2);
    EXPECT_EQ(view.calls, (Calls{"RedrawPlayField", "PlaySound(flip.wav,async)"}));

    // Against the wall: the bar at x = -1 cannot move further or turn flat.
    game->CurRotation = 1;
    game->BlockX = -1;
    view.calls.clear();
    game->Steer(BlockCommand::MoveLeft);
    game->Steer(BlockCommand::Turn);
    EXPECT_EQ(game->BlockX, -1);
    EXPECT_EQ(game->CurRotation, 1);
    EXPECT_TRUE(view.calls.empty());

    // Against locked cells.
    game->BlockX = 3;
    game->PlayField[5][1] = 4; // where the flat bar would lie
    game->Steer(BlockCommand::Turn);
    EXPECT_EQ(game->CurRotation, 1);
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(Controller, TurnWrapsFromThreeToZeroAndFlipIsSilentWithoutSound)
{
    Start({5, 0, 6, 3});
    game->SoundOn = false;
    game->Steer(BlockCommand::Turn);
    EXPECT_EQ(game->CurRotation, 0);
    EXPECT_EQ(view.calls, (Calls{"RedrawPlayField"}));
}

TEST_F(Controller, KeysAndTicksDoNothingUnlessPlaying)
{
    RecordingView idle;
    Game fresh(idle, std::make_unique<ScriptedRandom>(std::deque<int>{1, 0}));
    for (BlockCommand command : {BlockCommand::MoveLeft, BlockCommand::MoveRight,
                                 BlockCommand::Turn, BlockCommand::PushDown})
        fresh.Steer(command);
    fresh.DropStep();
    EXPECT_TRUE(idle.calls.empty());
    EXPECT_EQ(fresh.Points, 0);

    Start();
    game->Pause();
    view.calls.clear();
    const auto before = std::tuple(game->BlockX, game->BlockY, game->CurRotation, game->Points);
    for (BlockCommand command : {BlockCommand::MoveLeft, BlockCommand::MoveRight,
                                 BlockCommand::Turn, BlockCommand::PushDown})
        game->Steer(command);
    game->Tick();
    EXPECT_EQ(before, std::tuple(game->BlockX, game->BlockY, game->CurRotation, game->Points));
    EXPECT_EQ(view.calls, (Calls{"RedrawPlayField"})); // the view draws nothing while paused
}

TEST_F(Controller, PauseAndResumeInOrder)
{
    Start();
    game->TogglePause();
    EXPECT_EQ(view.calls, (Calls{"GameStateChanged(Paused)",
                                 "DrawPauseNotice", "PlaySound(pause.wav,async)", "StopMusic"}));
    EXPECT_FALSE(game->Playing());
    EXPECT_TRUE(game->Paused());

    view.calls.clear();
    game->TogglePause();
    EXPECT_EQ(view.calls, (Calls{"GameStateChanged(Running)", "ClearStats",
                                 "DrawStats", "PlaySound(pause.wav,async)", "PlayMusic"}));
    EXPECT_TRUE(game->Playing());
    EXPECT_FALSE(game->Paused());
}

TEST_F(Controller, PauseWithoutSoundOrMusicTouchesNeither)
{
    Start();
    game->SoundOn = false;
    game->MusicOn = false;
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
    game->Pause();
    EXPECT_TRUE(game->Paused());
    EXPECT_FALSE(game->Playing());
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(Controller, PauseDoesNothingWhileNoGameExists)
{
    RecordingView idle;
    Game fresh(idle);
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
    struct Seen {
        bool playing, paused, exists;
        GameState shown;
        bool timer;
        bool operator==(const Seen&) const = default;
    };
    auto seen = [&] {
        EXPECT_EQ(game->State(), view.state);
        return Seen{game->Playing(), game->Paused(), game->GameExists(), view.state,
                    view.timerEnabled};
    };
    const Seen running{true, false, true, GameState::Running, true};
    const Seen paused{false, true, true, GameState::Paused, true};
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
    game->TogglePause();

    for (int y = 2; y < 20; ++y)
        FillRowExcept(y, y % 2 ? 0 : 1);
    game->Tick();
    EXPECT_EQ(seen(), over);
    game->TogglePause();
    game->Pause();
    EXPECT_EQ(seen(), over);

    game->StartGame(); // New after the end: a fresh game at once
    EXPECT_EQ(seen(), running);
    EXPECT_EQ(game->BlockX, 6);
}

TEST_F(Controller, PausedGameResumesFromWhereItStopped)
{
    Start();
    game->Tick();
    game->TogglePause();
    for (int i = 0; i < 5; ++i)
        game->Tick();
    EXPECT_EQ(game->BlockY, 1);
    game->TogglePause();
    game->Tick();
    EXPECT_EQ(game->BlockY, 2);
}

TEST_F(Controller, ALevelUpChangesThePeriodAtTheLock)
{
    Start({5, 0, 1, 1});
    game->Lines = 9;
    game->UpdateLevel();
    FillRowExcept(19, 7);
    game->BlockY = 16;
    view.calls.clear();
    game->DropStep();
    EXPECT_EQ(game->Level, 2);
    EXPECT_EQ(view.timerInterval, 440);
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
    const Calls ended{"SetDropTimerEnabled(0)", "GameStateChanged(NoGame)", "StopMusic"};
    const Case cases[] = {
        {"running", [] {}, ended},
        {"paused", [this] { game->TogglePause(); }, ended},
        {"paused with the music off",
         [this] {
             game->MusicOn = false;
             game->TogglePause();
         },
         ended},
        {"already over",
         [this] {
             for (int y = 2; y < 20; ++y)
                 FillRowExcept(y, y % 2 ? 0 : 1);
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
        view.calls.clear();

        game->Abandon();
        EXPECT_EQ(view.calls, c.calls);
        EXPECT_FALSE(game->Playing());
        EXPECT_FALSE(game->Paused());
        EXPECT_EQ(view.state, GameState::NoGame);
        EXPECT_FALSE(view.timerEnabled);

        view.calls.clear();
        for (int i = 0; i < kWellHeight; ++i) {
            game->Tick();
            game->Steer(BlockCommand::PushDown);
            game->TogglePause();
        }
        EXPECT_EQ(Count("GameEnded"), 0);
        EXPECT_FALSE(game->GameExists());
    }
}
