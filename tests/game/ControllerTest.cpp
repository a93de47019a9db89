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
            game->BlockDropTimerTimer();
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
    EXPECT_TRUE(fresh.Playing);
    EXPECT_FALSE(fresh.Paused);
    EXPECT_EQ(view.calls, (Calls{"SetDropTimerInterval(460)", "SetDropTimerEnabled(1)",
                                 "RestorePlayField", "DrawBlock(6,0,6,1)", "ClearPreview",
                                 "DrawPreview", "ClearStats", "DrawStats", "SetPauseEnabled(1)",
                                 "SetPauseCaption(Pause)", "SetCaption(Brickvault)",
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
    game->BlockDropTimerTimer();
    EXPECT_EQ(game->BlockY, 1);
    EXPECT_EQ(view.calls, (Calls{"RedrawPlayField"}));
}

TEST_F(Controller, LockCallsInOrder)
{
    Start({5, 0, 1, 1, 7, 3}); // a vertical bar falls, a square is next
    game->BlockY = 16;         // resting on the floor
    game->BlockDropTimerTimer();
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
            playingAt.push_back(game->Playing);
    };
    game->BlockDropTimerTimer();
    EXPECT_EQ(view.calls, (Calls{"PlaySound(drop.wav,sync)", "SetDropTimerInterval(460)",
                                 "ClearStats", "DrawStats", "ClearPreview", "DrawPreview",
                                 "ShowGameOver", "SetPauseEnabled(0)", "SetDropTimerEnabled(0)",
                                 "StopMusic", "GameEnded", "RedrawPlayField"}));
    EXPECT_EQ(playingAt, (std::vector<bool>{true, false}));
    EXPECT_FALSE(game->Playing);
    EXPECT_FALSE(game->Paused);
    EXPECT_FALSE(view.pauseEnabled);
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
    game->FormKeyDown(VK_DOWN);
    EXPECT_EQ(pointsSeenByGameEnded, 11);
    const Calls tail(view.calls.end() - 3, view.calls.end());
    EXPECT_EQ(tail, (Calls{"GameEnded", "DrawStats", "RedrawPlayField"}));
}

TEST_F(Controller, DownKeyEarnsAPointOnEveryPress)
{
    Start();
    game->FormKeyDown(VK_DOWN);
    EXPECT_EQ(game->Points, 1);
    EXPECT_EQ(game->BlockY, 1);
    EXPECT_EQ(view.calls, (Calls{"DrawStats", "RedrawPlayField"}));
    game->BlockY = 16; // resting on the floor: the press locks it and still earns
    game->FormKeyDown(VK_DOWN);
    EXPECT_EQ(game->Points, 2);
    EXPECT_EQ(game->BlockY, 0);
}

TEST_F(Controller, ArrowsMoveAndTurnOnlyWhenTheBlockFits)
{
    Start({5, 0, 1, 1}); // vertical bar, cells in frame column 1
    game->FormKeyDown(VK_LEFT);
    EXPECT_EQ(game->BlockX, 5);
    game->FormKeyDown(VK_RIGHT);
    game->FormKeyDown(VK_RIGHT);
    EXPECT_EQ(game->BlockX, 7);
    EXPECT_EQ(view.calls, (Calls{"RedrawPlayField", "RedrawPlayField", "RedrawPlayField"}));

    view.calls.clear();
    game->FormKeyDown(VK_UP);
    EXPECT_EQ(game->CurRotation, 2);
    EXPECT_EQ(view.calls, (Calls{"RedrawPlayField", "PlaySound(flip.wav,async)"}));

    // Against the wall: the bar at x = -1 cannot move further or turn flat.
    game->CurRotation = 1;
    game->BlockX = -1;
    view.calls.clear();
    game->FormKeyDown(VK_LEFT);
    game->FormKeyDown(VK_UP);
    EXPECT_EQ(game->BlockX, -1);
    EXPECT_EQ(game->CurRotation, 1);
    EXPECT_TRUE(view.calls.empty());

    // Against locked cells.
    game->BlockX = 3;
    game->PlayField[5][1] = 4; // where the flat bar would lie
    game->FormKeyDown(VK_UP);
    EXPECT_EQ(game->CurRotation, 1);
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(Controller, TurnWrapsFromThreeToZeroAndFlipIsSilentWithoutSound)
{
    Start({5, 0, 6, 3});
    game->SoundOn = false;
    game->FormKeyDown(VK_UP);
    EXPECT_EQ(game->CurRotation, 0);
    EXPECT_EQ(view.calls, (Calls{"RedrawPlayField"}));
}

TEST_F(Controller, KeysAndTicksDoNothingUnlessPlaying)
{
    RecordingView idle;
    Game fresh(idle, std::make_unique<ScriptedRandom>(std::deque<int>{1, 0}));
    for (int key : {37, 39, 38, 40, 65})
        fresh.FormKeyDown(key);
    fresh.DropStep();
    EXPECT_TRUE(idle.calls.empty());
    EXPECT_EQ(fresh.Points, 0);

    Start();
    game->TogglePause(false);
    view.calls.clear();
    const auto before = std::tuple(game->BlockX, game->BlockY, game->CurRotation, game->Points);
    for (int key : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN})
        game->FormKeyDown(key);
    game->BlockDropTimerTimer();
    EXPECT_EQ(before, std::tuple(game->BlockX, game->BlockY, game->CurRotation, game->Points));
    EXPECT_EQ(view.calls, (Calls{"RedrawPlayField"})); // the view draws nothing while paused
}

TEST_F(Controller, PauseAndResumeInOrder)
{
    Start();
    game->TogglePause(true);
    EXPECT_EQ(view.calls, (Calls{"SetPauseCaption(Resume Game)", "SetCaption(Brickvault - Paused)",
                                 "DrawPauseNotice", "PlaySound(pause.wav,async)", "StopMusic"}));
    EXPECT_FALSE(game->Playing);
    EXPECT_TRUE(game->Paused);

    view.calls.clear();
    game->TogglePause(true);
    EXPECT_EQ(view.calls, (Calls{"SetPauseCaption(Pause)", "SetCaption(Brickvault)", "ClearStats",
                                 "DrawStats", "PlaySound(pause.wav,async)", "PlayMusic"}));
    EXPECT_TRUE(game->Playing);
    EXPECT_FALSE(game->Paused);
}

TEST_F(Controller, PauseWithoutSoundOrMusicTouchesNeither)
{
    Start();
    game->SoundOn = false;
    game->MusicOn = false;
    game->TogglePause(true);
    game->TogglePause(true);
    for (const auto& call : view.calls) {
        EXPECT_EQ(call.find("PlaySound"), std::string::npos);
        EXPECT_EQ(call.find("Music"), std::string::npos);
    }
}

TEST_F(Controller, TogglePauseWithoutResumeNeverResumes)
{
    Start();
    game->TogglePause(false);
    EXPECT_TRUE(game->Paused);
    view.calls.clear();
    game->TogglePause(false);
    EXPECT_TRUE(game->Paused);
    EXPECT_FALSE(game->Playing);
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(Controller, PauseDoesNothingWhileNoGameExists)
{
    RecordingView idle;
    Game fresh(idle);
    fresh.TogglePause(true);
    fresh.TogglePause(false);
    EXPECT_FALSE(fresh.Playing);
    EXPECT_FALSE(fresh.Paused);
    EXPECT_TRUE(idle.calls.empty());
}

// The states of a game and the events between them, as the player sees them
// through the Pause item, the caption and the timer.
TEST_F(Controller, StateTableDrivenByEvents)
{
    struct Seen {
        bool playing, paused, pauseEnabled;
        std::string pauseCaption, caption;
        bool timer;
        bool operator==(const Seen&) const = default;
    };
    auto seen = [&] {
        return Seen{game->Playing, game->Paused, view.pauseEnabled, view.pauseCaption,
                    view.caption, view.timerEnabled};
    };
    const Seen running{true, false, true, "Pause", "Brickvault", true};
    const Seen paused{false, true, true, "Resume Game", "Brickvault - Paused", true};
    const Seen over{false, false, false, "Pause", "Brickvault", false};

    Start({5, 0, 5, 0});
    EXPECT_EQ(seen(), running);
    game->TogglePause(false); // deactivation, minimising, a dialog
    EXPECT_EQ(seen(), paused);
    game->TogglePause(false);
    EXPECT_EQ(seen(), paused);
    game->TogglePause(true); // the Pause command
    EXPECT_EQ(seen(), running);
    game->TogglePause(true);
    EXPECT_EQ(seen(), paused);
    game->TogglePause(true);

    for (int y = 2; y < 20; ++y)
        FillRowExcept(y, y % 2 ? 0 : 1);
    game->BlockDropTimerTimer();
    EXPECT_EQ(seen(), over);
    game->TogglePause(true);
    game->TogglePause(false);
    EXPECT_EQ(seen(), over);

    game->StartGame(); // New after the end: a fresh game at once
    EXPECT_EQ(seen(), running);
    EXPECT_EQ(game->BlockX, 6);
}

TEST_F(Controller, PausedGameResumesFromWhereItStopped)
{
    Start();
    game->BlockDropTimerTimer();
    game->TogglePause(true);
    for (int i = 0; i < 5; ++i)
        game->BlockDropTimerTimer();
    EXPECT_EQ(game->BlockY, 1);
    game->TogglePause(true);
    game->BlockDropTimerTimer();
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
    const Calls ended{"SetDropTimerEnabled(0)", "SetPauseEnabled(0)", "StopMusic"};
    const Case cases[] = {
        {"running", [] {}, ended},
        {"paused", [this] { game->TogglePause(true); }, ended},
        {"paused with the music off",
         [this] {
             game->MusicOn = false;
             game->TogglePause(true);
         },
         ended},
        {"already over",
         [this] {
             for (int y = 2; y < 20; ++y)
                 FillRowExcept(y, y % 2 ? 0 : 1);
             game->BlockDropTimerTimer();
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
        EXPECT_FALSE(game->Playing);
        EXPECT_FALSE(game->Paused);
        EXPECT_FALSE(view.pauseEnabled);
        EXPECT_FALSE(view.timerEnabled);

        view.calls.clear();
        for (int i = 0; i < kWellHeight; ++i) {
            game->BlockDropTimerTimer();
            game->FormKeyDown(VK_DOWN);
            game->TogglePause(true);
        }
        EXPECT_EQ(Count("GameEnded"), 0);
        EXPECT_FALSE(game->GameExists());
    }
}
