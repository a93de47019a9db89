// The real period of the main window's drop timer at a few levels: each
// iteration is the time from one tick to the next, so the reported time is
// the mean period (it should be 480 - 20 x level ms). The second argument
// runs the same timer as a coarse one, for comparison: a coarse timer moves
// each tick by up to 5% to line up with round times.
// Run offscreen: QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ./drop_timer_bench
#include "MainWindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

using namespace brickvault;

namespace {

MainWindow* window = nullptr;

// Waits for the next tick of the drop timer and returns when it came.
qint64 NextTickNs(QTimer* timer, const QElapsedTimer& clock)
{
    QEventLoop loop;
    const auto connection = QObject::connect(timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
    return clock.nsecsElapsed();
}

void BM_DropTimerPeriod(benchmark::State& state)
{
    const int level = int(state.range(0));
    const bool coarse = state.range(1) != 0;
    Game& game = window->game();
    game.StartGame();
    QTimer* timer = &window->dropTimer();
    if (coarse) {
        timer->stop();
        timer->setTimerType(Qt::CoarseTimer);
        timer->start();
    }
    game.lines = 10 * (level - 1);
    game.UpdateLevel();

    QElapsedTimer clock;
    clock.start();
    qint64 last = NextTickNs(timer, clock); // the first full period starts here
    for (auto _ : state) {
        const qint64 now = NextTickNs(timer, clock);
        state.SetIterationTime(double(now - last) / 1e9);
        last = now;
    }
    state.counters["expected_ms"] = Game::DropInterval(level);

    timer->stop();
    timer->setTimerType(Qt::PreciseTimer);
}
BENCHMARK(BM_DropTimerPeriod)
    ->ArgNames({"level", "coarse"})
    ->ArgsProduct({{1, 2, 6, 7, 11, 12}, {0, 1}})
    ->UseManualTime()
    ->Iterations(12)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Settings quiet; // the drop sound would hold up the lock
    quiet.soundOn = false;
    quiet.musicOn = false;
    MainWindow mainWindow(quiet, std::make_unique<FixedSeedRandom>(1));
    window = &mainWindow;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
