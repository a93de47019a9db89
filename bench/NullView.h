#pragma once
// A GameView that does nothing, so benchmarks measure the rules alone.

#include "GameView.h"

namespace brickvault::bench {

class NullView : public GameView {
public:
    void RestorePlayField() override {}
    void DrawPlayField() override {}
    void DrawBlock(int, int, int, int) override {}
    void RedrawPlayField() override {}
    void ShowGameOver() override {}
    void ClearPreview() override {}
    void DrawPreview() override {}
    void ClearStats() override {}
    void DrawStats() override {}
    void DrawPauseNotice() override {}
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
