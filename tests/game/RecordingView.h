#pragma once
// A GameView that records every call the game makes, in order, as text.

#include "Game.h"
#include "GameView.h"

#include <functional>
#include <string>
#include <vector>

namespace brickvault::testing {

class RecordingView : public GameView {
public:
    std::vector<std::string> calls;
    GameState state = GameState::NoGame;
    bool timerEnabled = false;
    int timerInterval = 280;
    // Called with every recorded call, to look at the game at that moment.
    std::function<void(const std::string&)> onCall;

    void Record(std::string call)
    {
        calls.push_back(call);
        if (onCall)
            onCall(call);
    }

    void RestorePlayField() override { Record("RestorePlayField"); }
    void DrawPlayField() override { Record("DrawPlayField"); }
    void DrawBlock(int x, int y, int kind, int rotation) override
    {
        Record("DrawBlock(" + std::to_string(x) + "," + std::to_string(y) + "," +
                        std::to_string(kind) + "," + std::to_string(rotation) + ")");
    }
    void RedrawPlayField() override { Record("RedrawPlayField"); }
    void ShowGameOver() override { Record("ShowGameOver"); }
    void ClearPreview() override { Record("ClearPreview"); }
    void DrawPreview() override { Record("DrawPreview"); }
    void ClearStats() override { Record("ClearStats"); }
    void DrawStats() override { Record("DrawStats"); }
    void DrawPauseNotice() override { Record("DrawPauseNotice"); }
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
};

} // namespace brickvault::testing
