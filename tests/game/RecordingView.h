#pragma once
// A GameView that keeps what a player would see and hear. The screen is a
// model of the real one: each part remembers the game's values it was last
// drawn from, and, like the real screen, the well and the preview draw only
// while a game is playing. What is heard is the order of the sounds and the
// music calls. Every call is also recorded, in order, as text.

#include "Game.h"
#include "GameView.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brickvault::testing {

// What the screen shows.
struct Screen {
    struct Stats {
        int level, lines, points;
        bool operator==(const Stats&) const = default;
    };
    struct Block {
        int kind, rotation, x, y;
        bool operator==(const Block&) const = default;
    };
    struct Preview {
        int kind, rotation;
        bool operator==(const Preview&) const = default;
    };

    // The statistics panel as last written; nothing before the first time.
    std::optional<Stats> stats;
    // "Paused" written over the panel since it was last written.
    bool pauseNotice = false;
    // The falling block on the well; nothing on a clean well.
    std::optional<Block> block;
    // The locked cells as the well last showed them.
    PlayFieldGrid lockedCells{};
    // The game-over picture fills the well.
    bool gameOver = false;
    // The next block in the preview box; nothing when the box is clear.
    std::optional<Preview> preview;
};

class RecordingView : public GameView {
public:
    // The game whose values the screen shows; set once the game is made.
    const Game* game = nullptr;
    Screen screen;
    std::vector<std::string> calls;
    GameState state = GameState::NoGame;
    bool timerEnabled = false;
    int timerInterval = 280;
    // The player's switches, as the game asks for them.
    bool soundOn = false;
    bool musicOn = false;
    // Called with every recorded call, to look at the game at that moment.
    std::function<void(const std::string&)> onCall;

    // The sounds and the music calls, in the order they came.
    std::vector<std::string> Heard() const
    {
        std::vector<std::string> heard;
        for (const std::string& call : calls)
            if (call.starts_with("PlaySound") || call.ends_with("Music"))
                heard.push_back(call);
        return heard;
    }

    void Record(std::string call)
    {
        calls.push_back(call);
        if (onCall)
            onCall(call);
    }

    void RestorePlayField() override
    {
        if (Playing()) {
            screen.block.reset();
            screen.lockedCells = {};
            screen.gameOver = false;
        }
        Record("RestorePlayField");
    }
    void DrawBlock(int x, int y, int kind, int rotation) override
    {
        if (Playing())
            screen.block = Screen::Block{kind, rotation, x, y};
        Record("DrawBlock(" + std::to_string(x) + "," + std::to_string(y) + "," +
                        std::to_string(kind) + "," + std::to_string(rotation) + ")");
    }
    void RedrawPlayField() override
    {
        if (Playing()) {
            screen.block = Screen::Block{game->curBlock, game->curRotation, game->blockX, game->blockY};
            screen.lockedCells = game->playField;
            screen.gameOver = false;
        }
        Record("RedrawPlayField");
    }
    void ShowGameOver() override
    {
        screen.block.reset();
        screen.lockedCells = {};
        screen.gameOver = true;
        screen.preview.reset();
        Record("ShowGameOver");
    }
    void ClearPreview() override
    {
        screen.preview.reset();
        Record("ClearPreview");
    }
    void DrawPreview() override
    {
        if (Playing())
            screen.preview = Screen::Preview{game->nextBlock, game->nextRotation};
        Record("DrawPreview");
    }
    void DrawStats() override
    {
        if (game)
            screen.stats = Screen::Stats{game->level, game->lines, game->points};
        screen.pauseNotice = false;
        Record("DrawStats");
    }
    void DrawPauseNotice() override
    {
        screen.pauseNotice = true;
        Record("DrawPauseNotice");
    }
    bool SoundOn() const override { return soundOn; }
    bool MusicOn() const override { return musicOn; }
    void PlaySound(const std::string& file, SoundWait wait) override
    {
        Record("PlaySound(" + file + (wait == SoundWait::Sync ? ",sync)" : ",async)"));
    }
    void RewindMusic() override { Record("RewindMusic"); }
    void PlayMusic() override { Record("PlayMusic"); }
    void StopMusic() override { Record("StopMusic"); }
    void SetDropTimerEnabled(bool enabled) override
    {
        timerEnabled = enabled;
        Record(std::string("SetDropTimerEnabled(") + (enabled ? "1)" : "0)"));
    }
    void SetDropTimerInterval(int milliseconds) override
    {
        timerInterval = milliseconds;
        Record("SetDropTimerInterval(" + std::to_string(milliseconds) + ")");
    }
    void GameStateChanged(GameState changed) override
    {
        state = changed;
        static const char* const names[] = {"NoGame", "Running", "Paused"};
        Record(std::string("GameStateChanged(") + names[static_cast<int>(changed)] + ")");
    }
    void GameEnded() override
    {
        Record("GameEnded");
    }

private:
    bool Playing() const { return game && game->Playing(); }
};

} // namespace brickvault::testing
