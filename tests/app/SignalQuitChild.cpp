// The program as its main() runs it, with one scene set up first, so that
// a test can send it a signal at that moment:
//   signal_quit_child game        a game is running
//   signal_quit_child dialog      the settings dialog is open over a game
//   signal_quit_child submission  a new high score is being sent
// Each scene turns the music off and puts "Signal" with 4242 points at rank
// 1, so the files written at exit show this run's changes. Prints "ready"
// once the scene is in place.
#include "BrickvaultApplication.h"
#include "Startup.h"
#include "Unit1.h"
#include "Unit3.h"
#include "Unit5.h"
#include "Unit6.h"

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

// Runs action once target is the modal window on top.
void WhenModal(QWidget* target, std::function<void()> action)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, target, action] {
        if (QApplication::activeModalWidget() != target)
            return;
        timer->stop();
        timer->deleteLater();
        action();
    });
    timer->start();
}

// Fills the well so that the next push down locks the block and ends the
// game with 4242 points.
void EndTheGameOnNextPush()
{
    Game& game = Mainform->game();
    for (int y = 2; y < kWellHeight; ++y)
        for (int x = 0; x < kWellWidth; ++x)
            game.PlayField[x][y] = x == (y % 2) ? 0 : 3;
    game.BlockY = 0;
    game.Points = 4242; // a push that locks the block scores nothing
}

void SetUpScene(const std::string& scene)
{
    Mainform->Musicon1Click();
    Mainform->New1Click();
    if (scene == "game") {
        Mainform->HighScores.InsertAt(1, "Signal", 4242);
        Ready();
    } else if (scene == "dialog") {
        Mainform->HighScores.InsertAt(1, "Signal", 4242);
        WhenModal(DlgOnlineScore, Ready);
        Mainform->Setup1Click();
    } else if (scene == "submission") {
        WhenModal(HighscorenameDlg, [] {
            HighscorenameDlg->HighscoreName->setText(QStringLiteral("Signal"));
            HighscorenameDlg->OKBtn->click();
        });
        WhenModal(FrmSubmittingscore, Ready);
        EndTheGameOnNextPush();
        Mainform->FormKeyDown(Qt::Key_Down);
    }
}

} // namespace

int main(int argc, char** argv)
{
    BrickvaultApplication app(argc, argv);
    const std::string scene = argc > 1 ? argv[1] : "";
    QTimer::singleShot(0, [scene] { SetUpScene(scene); });
    return RunBrickvault();
}
