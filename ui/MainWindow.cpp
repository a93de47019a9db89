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
namespace {

// The settings the menu switches on and off, each shown by its item's
// check mark. A switch with more to do than flip its setting says so in
// MainWindow::Switched.
struct SettingSwitch {
    Command command;
    bool Settings::*setting;
};

constexpr SettingSwitch kSwitches[] = {
    {Command::Music, &Settings::musicOn},
    {Command::Sound, &Settings::soundOn},
};

} // namespace

MainWindow::MainWindow(Settings& settings, std::unique_ptr<RandomSource> random)
    : settings_(settings), game_(*this, std::move(random)), screen_(new GameScreen(game_, this)),
      menu_(menuBar(), [this](Command command) { Run(command); })
{
    setWindowTitle(QStringLiteral("Brickvault"));
    // A single-line border: close and minimise, no maximise, no resizing.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ApplicationIcon());
    setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(screen_);
    TakeOwnCommands();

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

void MainWindow::TakeOwnCommands()
{
    for (const CommandInfo& info : kCommands)
        if (info.menu == Menu::None)
            keyCommands_[KeyOf(info)[0].key()] = info.command;

    const auto steer = [this](Command command, BlockCommand block) {
        OnCommand(command, this, [this, block] { game_.Steer(block); });
    };
    steer(Command::MoveLeft, BlockCommand::MoveLeft);
    steer(Command::Turn, BlockCommand::Turn);
    steer(Command::MoveRight, BlockCommand::MoveRight);
    steer(Command::PushDown, BlockCommand::PushDown);
    OnCommand(Command::NewGame, this, [this] { NewGame(); });
    OnCommand(Command::Pause, this, [this] { TogglePause(); });
    OnCommand(Command::ResetHighScores, this, [this] { ResetHighScores(); });
    OnCommand(Command::Exit, this, [this] { close(); });
    for (const SettingSwitch& item : kSwitches)
        OnCommand(item.command, this, [this, item] {
            settings_.*item.setting = !(settings_.*item.setting);
            ShowSwitches();
            Switched(item.command);
        });
}

void MainWindow::OnCommand(Command command, QObject* context, std::function<void()> action)
{
    actions_[command] = Action{context, std::move(action)};
}

bool MainWindow::HasAction(Command command) const
{
    const auto action = actions_.find(command);
    return action != actions_.end() && action->second.context;
}

void MainWindow::Run(Command command)
{
    if (const QAction* item = menu_.Item(command); item && !item->isEnabled())
        return;
    if (!HasAction(command))
        return;
    if (InfoOf(command).pausesGame)
        game_.Pause();
    // Copied: the action may replace itself while it runs.
    const std::function<void()> run = actions_.at(command).run;
    run();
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
    ShowSwitches();
    if (settings_.soundOn)
        PlaySound("dummy.wav", SoundWait::Async);
}

void MainWindow::ShowSwitches()
{
    for (const SettingSwitch& item : kSwitches)
        menu_.ShowChecked(item.command, settings_.*item.setting);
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
    if (const auto command = keyCommands_.find(event->key()); command != keyCommands_.end())
        Run(command->second);
    else
        QMainWindow::keyPressEvent(event);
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

// A running game is paused before these run (the table's pausesGame), and
// closing a window they open does not resume it.
void MainWindow::NewGame()
{
    if (game_.GameExists()) {
        const auto answer = QMessageBox::question(
            this, tr("New game"),
            tr("You are already playing a game, starting a new game will stop the "
               "current game!\nAre you sure you want to start a new game ?"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
    }
    game_.StartGame();
}

void MainWindow::ResetHighScores()
{
    const auto answer = QMessageBox::question(
        this, tr("Confirm"), tr("Are you sure you want to reset the highscores ?"),
        QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes)
        emit highScoresResetConfirmed();
}

void MainWindow::Switched(Command command)
{
    switch (command) {
    case Command::Music:
        if (settings_.musicOn && game_.Playing()) {
            music_->Rewind(); // switched on during a game: from the beginning
            music_->Play();
        } else {
            music_->Stop();
        }
        break;
    case Command::Sound:
        if (settings_.soundOn)
            PlaySound("dummy.wav", SoundWait::Async); // the confirmation
        break;
    default:
        break;
    }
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
    setWindowTitle(state == GameState::Paused ? tr("Brickvault - Paused") : QStringLiteral("Brickvault"));
}

} // namespace brickvault
