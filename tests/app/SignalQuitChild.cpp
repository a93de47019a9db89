// The program as its main() runs it, with one scene set up first, so that
// a test can send it a signal at that moment:
//   signal_quit_child game        a game is running
//   signal_quit_child dialog      the settings dialog is open over a game
//   signal_quit_child submission  a new high score is being sent
// Each scene turns the music off and puts "Signal" with 4242 points at rank
// 1, so the files written at exit show this run's changes. Prints "ready"
// once the scene is in place.
#include "AudioOutput.h"
#include "BrickvaultApplication.h"
#include "GameProgram.h"
#include "MainWindow.h"
#include "NameDialog.h"
#include "OnlineSettingsDialog.h"
#include "QuitOnSignals.h"
#include "SubmitWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <string>

using namespace brickvault;

namespace {

void Ready()
{
    std::printf("ready\n");
    std::fflush(stdout);
}

GameProgram* program = nullptr;

MainWindow& mainWindow() { return program->mainWindow(); }

// Runs action once a window of this class is the modal window on top.
template <typename Window>
void WhenModal(std::function<void(Window&)> action)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (!window)
            return;
        timer->stop();
        timer->deleteLater();
        action(*window);
    });
    timer->start();
}

// Fills the well so that the next drop locks the block and ends the game
// with 4242 points.
void EndTheGameOnNextDrop()
{
    Game& game = mainWindow().game();
    for (int y = 2; y < kWellHeight; ++y)
        for (int x = 0; x < kWellWidth; ++x)
            game.playField[x][y] = x == (y % 2) ? 0 : 3;
    game.blockY = 0;
    game.points = 4242;
}

void SetUpScene(const std::string& scene)
{
    mainWindow().ToggleMusic();
    mainWindow().Run(Command::NewGame);
    if (scene == "game") {
        program->highScores().InsertAt(1, "Signal", 4242);
        Ready();
    } else if (scene == "dialog") {
        program->highScores().InsertAt(1, "Signal", 4242);
        WhenModal<OnlineSettingsDialog>([](OnlineSettingsDialog&) { Ready(); });
        mainWindow().Run(Command::OnlineSetup);
    } else if (scene == "submission") {
        WhenModal<NameDialog>([](NameDialog& nameDialog) {
            nameDialog.findChild<QLineEdit*>("nameField")->setText(QStringLiteral("Signal"));
            nameDialog.findChild<QPushButton*>("addButton")->click();
        });
        WhenModal<SubmitWindow>([](SubmitWindow&) { Ready(); });
        EndTheGameOnNextDrop();
        mainWindow().game().Tick();
    }
}

} // namespace

int main(int argc, char** argv)
{
    BrickvaultApplication app(argc, argv);
    const std::string scene = argc > 1 ? argv[1] : "";
    // As RunBrickvault() does it, with the scene set up once the loop runs.
    QuitOnSignals quitOnSignals;
    audio::AudioOutput::Instance().HoldBackgroundStart();
    GameProgram theProgram;
    program = &theProgram;
    QTimer::singleShot(0, [scene] { SetUpScene(scene); });
    return RunGameProgram(theProgram, quitOnSignals);
}
