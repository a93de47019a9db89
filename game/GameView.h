#pragma once
// Everything the game asks of the rest of the program: drawing, the
// player's sound switches, sounds, the music, the drop timer, showing the
// game's state and the game-end procedure. The main window implements it.

#include <string>

namespace brickvault {

enum class SoundWait { Async, Sync };

// No game yet or the last one over; a game running; a game paused.
enum class GameState { NoGame, Running, Paused };

class GameView {
public:
    virtual ~GameView() = default;

    // Drawing; the well and preview draw only while a game is playing.
    virtual void RestorePlayField() = 0;
    // The four set cells of a block on the play field, frame top-left at (x, y).
    virtual void DrawBlock(int x, int y, int kind, int rotation) = 0;
    virtual void RedrawPlayField() = 0;
    virtual void ShowGameOver() = 0;
    virtual void ClearPreview() = 0;
    virtual void DrawPreview() = 0;
    // The statistics panel, cleared and written afresh.
    virtual void DrawStats() = 0;
    virtual void DrawPauseNotice() = 0;

    // The player's switches, asked at each moment a sound or the music
    // would start or stop.
    virtual bool SoundOn() const = 0;
    virtual bool MusicOn() const = 0;

    // A WAV file from the working directory; Sync returns when it has ended.
    virtual void PlaySound(const std::string& file, SoundWait wait) = 0;

    virtual void RewindMusic() = 0;
    virtual void PlayMusic() = 0;
    virtual void StopMusic() = 0;

    virtual void SetDropTimerEnabled(bool enabled) = 0;
    virtual void SetDropTimerInterval(int milliseconds) = 0;

    // The game went into another state; the window shows it (its caption,
    // the Pause command) as it sees fit.
    virtual void GameStateChanged(GameState state) = 0;

    // The game is over: name entry, high-score window and so on.
    virtual void GameEnded() = 0;
};

} // namespace brickvault
