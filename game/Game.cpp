#include "Game.h"


namespace brickvault {

Game::Game(GameView& view, std::unique_ptr<RandomSource> random)
    : view_(view), random_(std::move(random))
{
}

// ---- Rules of the well -------------------------------------------------

bool Game::BlockFits(int x, int y, int rotation) const
{
    const BlockFrame& frame = BlockShapes[CurBlock][rotation];
    for (int dx = 0; dx < kFrameSize; ++dx)
        for (int dy = 0; dy < kFrameSize; ++dy) {
            if (frame[dx][dy] == 0)
                continue;
            const int wx = x + dx;
            const int wy = y + dy;
            // Bounds first, so the grid is never read outside the well.
            if (wx < 0 || wx >= kWellWidth || wy >= kWellHeight)
                return false;
            if (PlayField[wx][wy] != 0)
                return false;
        }
    return true;
}

int Game::RandomBlock() { return 1 + random_->Below(kBlockKinds); }

int Game::RandomRotation() { return random_->Below(kRotations); }

void Game::ClearPlayField() { PlayField = {}; }

void Game::LockBlock()
{
    const BlockFrame& frame = BlockShapes[CurBlock][CurRotation];
    for (int dx = 0; dx < kFrameSize; ++dx)
        for (int dy = 0; dy < kFrameSize; ++dy)
            if (frame[dx][dy] != 0)
                PlayField[BlockX + dx][BlockY + dy] = frame[dx][dy];
}

void Game::RemoveLine(int row)
{
    for (int y = row; y >= 1; --y)
        for (int x = 0; x < kWellWidth; ++x)
            PlayField[x][y] = PlayField[x][y - 1];
    for (int x = 0; x < kWellWidth; ++x)
        PlayField[x][0] = 0;
}

void Game::RemoveFullLines()
{
    int removed = 0;
    for (int y = 0; y < kWellHeight; ++y) {
        bool full = true;
        for (int x = 0; x < kWellWidth && full; ++x)
            full = PlayField[x][y] != 0;
        if (full) {
            RemoveLine(y);
            ++removed;
        }
    }
    if (removed > 0 && SoundOn)
        view_.PlaySound("remove.wav", SoundWait::Async);
    Points += Level * 10 * removed * removed; // the level before this lock
    Lines += removed;
    UpdateLevel();
}

void Game::UpdateLevel()
{
    Level = Lines / 10 + 1;
    if (Level > kMaxLevel)
        Level = kMaxLevel;
    view_.SetDropTimerInterval(DropInterval(Level));
}

void Game::AdvanceBlock()
{
    CurBlock = NextBlock;
    CurRotation = NextRotation;
    NextBlock = RandomBlock();
    NextRotation = RandomRotation();
    view_.ClearPreview();
    view_.DrawPreview();
}

// ---- The controller ----------------------------------------------------

void Game::StartGame()
{
    random_->SeedFromClock();
    ClearPlayField();
    NextBlock = RandomBlock();
    NextRotation = RandomRotation();
    CurBlock = RandomBlock();
    CurRotation = RandomRotation();
    Lines = 0;
    Points = 0;
    UpdateLevel();
    state_ = GameState::Running;
    BlockX = 6; // the first block of a game enters one column further right
    BlockY = 0;
    view_.SetDropTimerEnabled(true);

    view_.RestorePlayField();
    view_.DrawBlock(BlockX, BlockY, CurBlock, CurRotation);
    view_.ClearPreview();
    view_.DrawPreview();
    view_.ClearStats();
    view_.DrawStats();

    view_.GameStateChanged(state_);

    // The music follows the player's setting; a new game does not change it.
    if (MusicOn) {
        view_.RewindMusic();
        view_.PlayMusic();
    }
}

void Game::DropStep()
{
    if (!Playing())
        return;
    if (BlockFits(BlockX, BlockY + 1, CurRotation)) {
        ++BlockY;
        return;
    }

    LockBlock();
    if (SoundOn)
        view_.PlaySound("drop.wav", SoundWait::Sync);
    RemoveFullLines();
    view_.ClearStats();
    view_.DrawStats();

    BlockY = 0;
    BlockX = 5;
    AdvanceBlock();
    if (BlockFits(5, 0, CurRotation))
        return;

    // Game over. The picture is drawn while the game still runs.
    view_.ShowGameOver();
    view_.SetDropTimerEnabled(false);
    EnterState(GameState::NoGame);
    if (MusicOn)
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
    if (SoundOn)
        view_.PlaySound("pause.wav", SoundWait::Async);
    if (MusicOn)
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
    view_.ClearStats();
    view_.DrawStats();
    if (SoundOn)
        view_.PlaySound("pause.wav", SoundWait::Async);
    if (MusicOn)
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
    if (!BlockFits(BlockX + dx, BlockY, CurRotation))
        return;
    BlockX += dx;
    view_.RedrawPlayField();
}

void Game::Turn()
{
    const int rotation = (CurRotation + 1) % kRotations;
    if (!BlockFits(BlockX, BlockY, rotation))
        return;
    CurRotation = rotation;
    view_.RedrawPlayField();
    if (SoundOn)
        view_.PlaySound("flip.wav", SoundWait::Async);
}

void Game::PushDown()
{
    ++Points; // earned on every press, also when the block locks
    DropStep();
    view_.DrawStats();
    view_.RedrawPlayField();
}

} // namespace brickvault
