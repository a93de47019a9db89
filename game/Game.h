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

// What the player tells the falling block: named for the move, not for the
// key that gives it, so that any input can give it.
enum class BlockCommand { MoveLeft, Turn, MoveRight, PushDown };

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
    // Pauses a running game: losing the focus, minimising, opening a dialog.
    void Pause();
    // The Pause command: pauses a running game, resumes a paused one.
    void TogglePause();
    // One tick of the drop timer.
    void Tick();
    // Steers the falling block of a running game; otherwise does nothing.
    void Steer(BlockCommand command);
    // Ends a running or paused game on the spot, as leaving the program
    // does: the timer and the music stop, and no game-end procedure runs,
    // so its score is not entered anywhere. Without a game it does nothing.
    void Abandon();

    GameState State() const { return state_; }
    bool Playing() const { return state_ == GameState::Running; }
    bool Paused() const { return state_ == GameState::Paused; }
    // A game is running or paused.
    bool GameExists() const { return state_ != GameState::NoGame; }
    // The drop timer's period at a level.
    static int DropInterval(int level) { return 480 - 20 * level; }

    // The state, read by the drawing code and the other windows.
    PlayFieldGrid playField{};
    int curBlock = 0;
    int curRotation = 0;
    int blockX = 0;
    int blockY = 0;
    int nextBlock = 0;
    int nextRotation = 0;
    int points = 0;
    int lines = 0;
    int level = 0;

private:
    void Move(int dx);
    void Turn();
    void PushDown();
    void EnterState(GameState state);

    GameView& view_;
    std::unique_ptr<RandomSource> random_;
    GameState state_ = GameState::NoGame;
};

} // namespace brickvault
