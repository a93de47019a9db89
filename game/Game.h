#pragma once
// The rules of the well and the controller that runs one game at a time.
// Plain C++: everything it asks of the program goes through a GameView.

#include "BlockShapes.h"
#include "GameView.h"
#include "RandomSource.h"

#include <array>
#include <memory>

namespace brickvault {

inline constexpr int kWellWidth = 12;
inline constexpr int kWellHeight = 20;
inline constexpr int kMaxLevel = 20;

// The well, indexed [x][y]: column by column, row 0 at the top.
using PlayFieldGrid = std::array<std::array<Cell, kWellHeight>, kWellWidth>;

// Key codes of the four arrow keys.
enum ArrowKey : int { VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40 };

inline constexpr const char* kCaption = "Brickvault";
inline constexpr const char* kPausedCaption = "Brickvault - Paused";
inline constexpr const char* kPauseItemCaption = "Pause";
inline constexpr const char* kResumeItemCaption = "Resume Game";

class Game {
public:
    explicit Game(GameView& view,
                  std::unique_ptr<RandomSource> random = std::make_unique<ClockSeededRandom>());

    // Rules of the well.
    bool BlockFits(int x, int y, int rotation) const;
    int RandomBlock();
    int RandomRotation();
    void ClearPlayField();
    void LockBlock();
    void RemoveLine(int row);
    void RemoveFullLines();
    void UpdateLevel();
    void AdvanceBlock();

    // The controller.
    void StartGame();
    void DropStep();
    void TogglePause(bool AllowResume);
    void BlockDropTimerTimer();
    void FormKeyDown(int key);
    // Ends a running or paused game on the spot, as leaving the program
    // does: the timer and the music stop, and no game-end procedure runs,
    // so its score is not entered anywhere. Without a game it does nothing.
    void Abandon();

    // A game is running or paused.
    bool GameExists() const { return Playing || Paused; }
    // The drop timer's period at a level.
    static int DropInterval(int level) { return 480 - 20 * level; }

    // The state, read by the drawing code and the other windows.
    PlayFieldGrid PlayField{};
    int CurBlock = 0;
    int CurRotation = 0;
    int BlockX = 0;
    int BlockY = 0;
    int NextBlock = 0;
    int NextRotation = 0;
    int Points = 0;
    int Lines = 0;
    int Level = 0;
    bool Playing = false;
    bool Paused = false;

    // Settings the rules read; loaded with the other settings.
    bool SoundOn = false;
    bool MusicOn = false;

private:
    void Move(int dx);
    void Turn();
    void PushDown();

    GameView& view_;
    std::unique_ptr<RandomSource> random_;
};

} // namespace brickvault
