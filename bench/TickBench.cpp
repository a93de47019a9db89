// Cost of one drop-timer tick on a full well: the step, the whole redraw of
// the well (240 locked cells and the falling block) and the repaint of the
// well's widget. Run offscreen: QT_QPA_PLATFORM=offscreen ./tick_bench
#include "MainWindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>

using namespace brickvault;

namespace {

MainWindow* window = nullptr;

void FillWell(Game& game)
{
    for (int x = 0; x < kWellWidth; ++x)
        for (int y = 0; y < kWellHeight; ++y)
            game.playField[x][y] = 1 + (x * 7 + y) % 5;
}

void BM_RedrawFullWell(benchmark::State& state)
{
    Game& game = window->game();
    game.StartGame();
    FillWell(game);
    for (auto _ : state)
        window->RedrawPlayField();
}
BENCHMARK(BM_RedrawFullWell);

void BM_RepaintWellWidget(benchmark::State& state)
{
    for (auto _ : state)
        window->screen().playField->repaint();
}
BENCHMARK(BM_RepaintWellWidget);

// A whole tick: the block falls one row, the well is redrawn and repainted.
void BM_TickOnAFullWell(benchmark::State& state)
{
    Game& game = window->game();
    game.StartGame();
    FillWell(game);
    for (int y = 0; y < kWellHeight; ++y)
        game.playField[7][y] = 0; // a shaft for the vertical bar
    game.curBlock = 1;
    game.curRotation = 1;
    game.blockX = 6;
    for (auto _ : state) {
        game.blockY = 0;
        game.Tick();
        window->screen().playField->repaint();
    }
}
BENCHMARK(BM_TickOnAFullWell);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Settings quiet; // no sound or music to wait for
    quiet.soundOn = false;
    quiet.musicOn = false;
    MainWindow mainWindow(quiet, std::make_unique<FixedSeedRandom>(1));
    mainWindow.show();
    window = &mainWindow;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
