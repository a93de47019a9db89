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
    bool pauseEnabled = false;
    std::string pauseCaption = "Pause";
    std::string caption = "Brickvault";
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
    void SetPauseEnabled(bool enabled) override
    {
        pauseEnabled = enabled;
        Record(std::string("SetPauseEnabled(") + (enabled ? "1)" : "0)"));
    }
    bool PauseEnabled() const override { return pauseEnabled; }
    void SetPauseCaption(const std::string& text) override
    {
        pauseCaption = text;
        Record("SetPauseCaption(" + text + ")");
    }
    void SetCaption(const std::string& text) override
    {
        caption = text;
        Record("SetCaption(" + text + ")");
    }
    void GameEnded() override
    {
        Record("GameEnded");
    }
};

} // namespace brickvault::testing
