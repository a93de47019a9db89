#include "Game.h"


namespace brickvault {

Game::Game(GameView& view, std::unique_ptr<RandomSource> random)
    : view_(view), random_(std::move(random))
{
}

// ---- Rules of the well -------------------------------------------------

bool Game::BlockFits(int x, int y, int rotation) const
{
    const BlockFrame& frame = BlockShapes[curBlock][rotation];
    for (int dx = 0; dx < kFrameSize; ++dx)
        for (int dy = 0; dy < kFrameSize; ++dy) {
            if (frame[dx][dy] == 0)
                continue;
            const int wx = x + dx;
            const int wy = y + dy;
            // Bounds first, so the grid is never read outside the well.
            if (wx < 0 || wx >= kWellWidth || wy >= kWellHeight)
                return false;
            if (playField[wx][wy] != 0)
                return false;
        }
    return true;
}

int Game::RandomBlock() { return 1 + random_->Below(kBlockKinds); }

int Game::RandomRotation() { return random_->Below(kRotations); }

void Game::ClearPlayField() { playField = {}; }

void Game::LockBlock()
{
    const BlockFrame& frame = BlockShapes[curBlock][curRotation];
    for (int dx = 0; dx < kFrameSize; ++dx)
        for (int dy = 0; dy < kFrameSize; ++dy)
            if (frame[dx][dy] != 0)
                playField[blockX + dx][blockY + dy] = frame[dx][dy];
}

void Game::RemoveLine(int row)
{
    for (int y = row; y >= 1; --y)
        for (int x = 0; x < kWellWidth; ++x)
            playField[x][y] = playField[x][y - 1];
    for (int x = 0; x < kWellWidth; ++x)
        playField[x][0] = 0;
}

void Game::RemoveFullLines()
{
    int removed = 0;
    for (int y = 0; y < kWellHeight; ++y) {
        bool full = true;
        for (int x = 0; x < kWellWidth && full; ++x)
            full = playField[x][y] != 0;
        if (full) {
            RemoveLine(y);
            ++removed;
        }
    }
    if (removed > 0 && view_.SoundOn())
        view_.PlaySound("remove.wav", SoundWait::Async);
    points += level * 10 * removed * removed; // the level before this lock
    lines += removed;
    UpdateLevel();
}

void Game::UpdateLevel()
{
    level = lines / 10 + 1;
    if (level > kMaxLevel)
        level = kMaxLevel;
    view_.SetDropTimerInterval(DropInterval(level));
}

void Game::AdvanceBlock()
{
    curBlock = nextBlock;
    curRotation = nextRotation;
    nextBlock = RandomBlock();
    nextRotation = RandomRotation();
    view_.ClearPreview();
    view_.DrawPreview();
}

// ---- The controller ----------------------------------------------------

void Game::StartGame()
{
    random_->SeedFromClock();
    ClearPlayField();
    nextBlock = RandomBlock();
    nextRotation = RandomRotation();
    curBlock = RandomBlock();
    curRotation = RandomRotation();
    lines = 0;
    points = 0;
    UpdateLevel();
    state_ = GameState::Running;
    blockX = 6; // the first block of a game enters one column further right
    blockY = 0;
    view_.SetDropTimerEnabled(true);

    view_.RestorePlayField();
    view_.DrawBlock(blockX, blockY, curBlock, curRotation);
    view_.ClearPreview();
    view_.DrawPreview();
    view_.DrawStats();

    view_.GameStateChanged(state_);

    // The music follows the player's setting; a new game does not change it.
    if (view_.MusicOn()) {
        view_.RewindMusic();
        view_.PlayMusic();
    }
}

void Game::DropStep()
{
    if (!Playing())
        return;
    if (BlockFits(blockX, blockY + 1, curRotation)) {
        ++blockY;
        return;
    }

    LockBlock();
    if (view_.SoundOn())
        view_.PlaySound("drop.wav", SoundWait::Sync);
    RemoveFullLines();
    view_.DrawStats();

    blockY = 0;
    blockX = 5;
    AdvanceBlock();
    if (BlockFits(5, 0, curRotation))
        return;

    // Game over. The picture is drawn while the game still runs.
    view_.ShowGameOver();
    view_.SetDropTimerEnabled(false);
    EnterState(GameState::NoGame);
    if (view_.MusicOn())
        view_.StopMusic();
    view_.GameEnded();
}

void Game::EnterState(GameState state)
{
    state_ = state;
    view_.GameStateChanged(state);
}

void Game::Pause()
{
    if (!Playing())
        return;
    EnterState(GameState::Paused);
    view_.DrawPauseNotice();
    if (view_.SoundOn())
        view_.PlaySound("pause.wav", SoundWait::Async);
    if (view_.MusicOn())
        view_.StopMusic();
}

void Game::TogglePause()
{
    if (Playing()) {
        Pause();
        return;
    }
    if (!Paused())
        return;
    EnterState(GameState::Running);
    view_.DrawStats();
    if (view_.SoundOn())
        view_.PlaySound("pause.wav", SoundWait::Async);
    if (view_.MusicOn())
        view_.PlayMusic();
}

void Game::Abandon()
{
    if (!GameExists())
        return;
    view_.SetDropTimerEnabled(false);
    EnterState(GameState::NoGame);
    // Stopped whatever the setting says: nothing of this game may go on sounding.
    view_.StopMusic();
}

void Game::Tick()
{
    DropStep();
    view_.RedrawPlayField();
}

void Game::Steer(BlockCommand command)
{
    if (!Playing())
        return;
    switch (command) {
    case BlockCommand::MoveLeft: Move(-1); break;
    case BlockCommand::MoveRight: Move(+1); break;
    case BlockCommand::Turn: Turn(); break;
    case BlockCommand::PushDown: PushDown(); break;
    }
}

void Game::Move(int dx)
{
    if (!BlockFits(blockX + dx, blockY, curRotation))
        return;
    blockX += dx;
    view_.RedrawPlayField();
}

void Game::Turn()
{
    const int rotation = (curRotation + 1) % kRotations;
    if (!BlockFits(blockX, blockY, rotation))
        return;
    curRotation = rotation;
    view_.RedrawPlayField();
    if (view_.SoundOn())
        view_.PlaySound("flip.wav", SoundWait::Async);
}

void Game::PushDown()
{
    ++points; // earned on every press, also when the block locks
    DropStep();
    view_.DrawStats();
    view_.RedrawPlayField();
}

} // namespace brickvault
