#pragma once
// Everything the game asks of the rest of the program: drawing, sounds, the
// music, the drop timer, the Pause menu item, the window caption and the
// game-end procedure. The main window implements it.

#include <string>

namespace brickvault {

enum class SoundWait { Async, Sync };

class GameView {
public:
    virtual ~GameView() = default;

    // Drawing; the well and preview draw only while a game is playing.
    virtual void RestorePlayField() = 0;
    virtual void DrawPlayField() = 0;
    // The four set cells of a block on the play field, frame top-left at (x, y).
    virtual void DrawBlock(int x, int y, int kind, int rotation) = 0;
    virtual void RedrawPlayField() = 0;
    virtual void ShowGameOver() = 0;
    virtual void ClearPreview() = 0;
    virtual void DrawPreview() = 0;
    virtual void ClearStats() = 0;
    virtual void DrawStats() = 0;
    virtual void DrawPauseNotice() = 0;

    // A WAV file from the working directory; Sync returns when it has ended.
    virtual void PlaySound(const std::string& file, SoundWait wait) = 0;

    virtual void RewindMusic() = 0;
    virtual void PlayMusic() = 0;
    virtual void StopMusic() = 0;

    virtual void SetDropTimerEnabled(bool enabled) = 0;
    virtual void SetDropTimerInterval(int milliseconds) = 0;

    // The Pause menu item; its enabled flag records that a game exists.
    virtual void SetPauseEnabled(bool enabled) = 0;
    virtual bool PauseEnabled() const = 0;
    virtual void SetPauseCaption(const std::string& caption) = 0;

    virtual void SetCaption(const std::string& caption) = 0;

    // The game is over: name entry, high-score window and so on.
    virtual void GameEnded() = 0;
};

} // namespace brickvault
