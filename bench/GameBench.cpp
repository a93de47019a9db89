// Cost of the rules on a nearly full well: one DropStep that locks a block
// and clears four rows, and RemoveFullLines on its own.
#include "Game.h"
#include "NullView.h"

#include <benchmark/benchmark.h>

using namespace brickvault;

namespace {

// Rows 4..19 full except column 7, where a vertical bar at x = 6 lands.
void FillNearlyFull(Game& game)
{
    game.ClearPlayField();
    for (int y = 4; y < kWellHeight; ++y)
        for (int x = 0; x < kWellWidth; ++x)
            game.playField[x][y] = x == 7 ? 0 : 1 + (x + y) % 5;
}

void BM_DropStepLockingFourRows(benchmark::State& state)
{
    bench::NullView view;
    Game game(view, std::make_unique<FixedSeedRandom>(1));
    game.StartGame();
    for (auto _ : state) {
        state.PauseTiming();
        if (!game.Playing())
            game.StartGame(); // the last round may have ended the game
        FillNearlyFull(game);
        game.curBlock = 1;
        game.curRotation = 1;
        game.blockX = 6;
        game.blockY = 16;
        state.ResumeTiming();
        game.DropStep();
        benchmark::DoNotOptimize(game.playField);
    }
}
BENCHMARK(BM_DropStepLockingFourRows);

void BM_DropStepFalling(benchmark::State& state)
{
    bench::NullView view;
    Game game(view, std::make_unique<FixedSeedRandom>(1));
    game.StartGame();
    FillNearlyFull(game);
    for (auto _ : state) {
        game.blockY = 0;
        game.DropStep();
        benchmark::DoNotOptimize(game.blockY);
    }
}
BENCHMARK(BM_DropStepFalling);

void BM_RemoveFullLinesNoneFull(benchmark::State& state)
{
    bench::NullView view;
    Game game(view);
    FillNearlyFull(game);
    for (auto _ : state) {
        game.RemoveFullLines();
        benchmark::DoNotOptimize(game.points);
    }
}
BENCHMARK(BM_RemoveFullLinesNoneFull);

void BM_RemoveFullLinesFour(benchmark::State& state)
{
    bench::NullView view;
    Game game(view);
    for (auto _ : state) {
        state.PauseTiming();
        FillNearlyFull(game);
        for (int y = 16; y < kWellHeight; ++y)
            game.playField[7][y] = 2;
        state.ResumeTiming();
        game.RemoveFullLines();
        benchmark::DoNotOptimize(game.playField);
    }
}
BENCHMARK(BM_RemoveFullLinesFour);

} // namespace

BENCHMARK_MAIN();
