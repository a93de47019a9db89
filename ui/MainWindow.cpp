#include "MainWindow.h"

#include "Pictures.h"
#include "SoundEffects.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

namespace brickvault {

MainWindow::MainWindow(Settings& settings, std::unique_ptr<RandomSource> random)
    : settings_(settings), game_(*this, std::move(random)), screen_(new GameScreen(game_, this)), menu_(menuBar())
{
    setWindowTitle(QStringLiteral("Brickvault"));
    // A single-line border: close and minimise, no maximise, no resizing.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ApplicationIcon());
    setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(screen_);
    ConnectMenu();

    dropTimer_ = new QTimer(this);
    // A coarse timer moves each tick by up to 5% to line up with round
    // times, which makes neighbouring levels (460 and 440 ms) equally fast.
    dropTimer_->setTimerType(Qt::PreciseTimer);
    dropTimer_->setInterval(280);
    connect(dropTimer_, &QTimer::timeout, this, [this] { game_.Tick(); });

    music_ = new BackgroundMusic(game_, settings_, this);
    PauseWhenFocusLeavesTheProgram();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void MainWindow::ConnectMenu()
{
    connect(menu_.newGame, &QAction::triggered, this, &MainWindow::NewGame);
    connect(menu_.pause, &QAction::triggered, this, &MainWindow::TogglePause);
    connect(menu_.resetHighScores, &QAction::triggered, this, &MainWindow::ResetHighScores);
    connect(menu_.highScores, &QAction::triggered, this, &MainWindow::ShowHighScores);
    connect(menu_.exit, &QAction::triggered, this, &MainWindow::close);
    connect(menu_.music, &QAction::triggered, this, &MainWindow::ToggleMusic);
    connect(menu_.sound, &QAction::triggered, this, &MainWindow::ToggleSound);
    connect(menu_.onlineSetup, &QAction::triggered, this, &MainWindow::ShowOnlineSettings);
    connect(menu_.onlineScores, &QAction::triggered, this, &MainWindow::ShowOnlineScores);
    connect(menu_.about, &QAction::triggered, this, &MainWindow::ShowAbout);
}

void MainWindow::PauseWhenFocusLeavesTheProgram()
{
    // Moving between our own windows can pass through a short inactive state;
    // only a focus that stays away from all of them pauses the game.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            return;
        QTimer::singleShot(150, this, [this] {
            if (QGuiApplication::applicationState() != Qt::ApplicationActive &&
                QApplication::activeWindow() == nullptr)
                game_.Pause();
        });
    });
}

void MainWindow::SettingsLoaded()
{
    menu_.ShowSoundSettings(settings_.MusicOn, settings_.SoundOn);
    if (settings_.SoundOn)
        PlaySound("dummy.wav", SoundWait::Async);
}

// ---- Events --------------------------------------------------------------

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    CentreFrameOnScreen(*this);
    // Told once the window is on screen.
    QTimer::singleShot(0, this, [this] { emit firstShown(); });
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left: game_.KeyPressed(ArrowKey::Left); break;
    case Qt::Key_Right: game_.KeyPressed(ArrowKey::Right); break;
    case Qt::Key_Up: game_.KeyPressed(ArrowKey::Up); break;
    case Qt::Key_Down: game_.KeyPressed(ArrowKey::Down); break;
    default: QMainWindow::keyPressEvent(event); break;
    }
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        game_.Pause();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Closing the window ends the program: a running game ends here and now,
    // before shutdown writes the files and may show an error box, so that
    // it cannot go on unseen behind that box or end in a name prompt.
    game_.Abandon();
    QMainWindow::closeEvent(event);
}

// ---- Menu commands -------------------------------------------------------

void MainWindow::NewGame()
{
    if (game_.GameExists()) {
        game_.Pause();
        const auto answer = QMessageBox::question(
            this, QStringLiteral("New game"),
            QStringLiteral("You are already playing a game, starting a new game will stop the "
                           "current game!\nAre you sure you want to start a new game ?"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
    }
    game_.StartGame();
}

void MainWindow::ResetHighScores()
{
    game_.Pause();
    const auto answer = QMessageBox::question(
        this, QStringLiteral("Confirm"),
        QStringLiteral("Are you sure you want to reset the highscores ?"),
        QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes)
        emit highScoresResetConfirmed();
}

// Each dialog pauses a running game first; closing it does not resume it.
void MainWindow::ShowHighScores()
{
    game_.Pause();
    emit highScoresRequested();
}

void MainWindow::ShowOnlineSettings()
{
    game_.Pause();
    emit onlineSettingsRequested(); // no cancel: every change made in it stays
}

void MainWindow::ShowOnlineScores()
{
    game_.Pause();
    emit onlineScoresRequested();
}

void MainWindow::ShowAbout()
{
    game_.Pause();
    emit aboutRequested();
}

void MainWindow::ToggleMusic()
{
    settings_.MusicOn = !settings_.MusicOn;
    menu_.ShowSoundSettings(settings_.MusicOn, settings_.SoundOn);
    if (settings_.MusicOn && game_.Playing()) {
        music_->Rewind(); // switched on during a game: from the beginning
        music_->Play();
    } else {
        music_->Stop();
    }
}

void MainWindow::ToggleSound()
{
    settings_.SoundOn = !settings_.SoundOn;
    menu_.ShowSoundSettings(settings_.MusicOn, settings_.SoundOn);
    if (settings_.SoundOn)
        PlaySound("dummy.wav", SoundWait::Async);
}

// ---- What the game asks --------------------------------------------------

void MainWindow::PlaySound(const std::string& file, SoundWait wait)
{
    audio::PlaySound(file, wait == SoundWait::Sync);
}

void MainWindow::SetDropTimerEnabled(bool enabled)
{
    // Only a change restarts the count of the period.
    if (enabled == dropTimer_->isActive())
        return;
    if (enabled)
        dropTimer_->start();
    else
        dropTimer_->stop();
}

void MainWindow::SetDropTimerInterval(int milliseconds)
{
    // A new period starts its count afresh (setInterval restarts a running
    // timer), so the next tick comes one full new period after a level
    // change; the same period leaves the rhythm of the ticks alone.
    if (milliseconds != dropTimer_->interval())
        dropTimer_->setInterval(milliseconds);
}

void MainWindow::GameStateChanged(GameState state)
{
    menu_.ShowGameState(state);
    setWindowTitle(state == GameState::Paused ? QStringLiteral("Brickvault - Paused")
                                              : QStringLiteral("Brickvault"));
}

} // namespace brickvault
