/*
 * Supplies a GameView whose every drawing, audio, timer and state callback returns at once, so the
 * game's rules can run with no window, sound or timer behind them.
 */
#pragma once
// A GameView that does nothing, so benchmarks measure the rules alone.

#include "GameView.h"

namespace brickvault::bench {

class NullView : public GameView {
public:
    void RestorePlayField() override {}
    void DrawBlock(int, int, int, int) override {}
    void RedrawPlayField() override {}
    void ShowGameOver() override {}
    void ClearPreview() override {}
    void DrawPreview() override {}
    void DrawStats() override {}
    void DrawPauseNotice() override {}
    // Both audio flags report off. PlaySound ignores its SoundWait, so even a call that asks to
    // wait returns at once.
    bool SoundOn() const override { return false; }
    bool MusicOn() const override { return false; }
    void PlaySound(const std::string&, SoundWait) override {}
    void RewindMusic() override {}
    void PlayMusic() override {}
    void StopMusic() override {}
    void SetDropTimerEnabled(bool) override {}
    void SetDropTimerInterval(int) override {}
    void GameStateChanged(GameState) override {}
    void GameEnded() override {}
};

} // namespace brickvault::bench
