#include "GameProgram.h"

#include "AboutBox.h"
#include "AfterFirstPaint.h"
#include "AudioOutput.h"
#include "ErrorBox.h"
#include "FirstRunNotice.h"
#include "GameEnd.h"
#include "HighScoresWindow.h"
#include "MainWindow.h"
#include "NameDialog.h"
#include "OnlineScoresNotice.h"
#include "OnlineSettingsDialog.h"
#include "QuitOnSignals.h"
#include "ScoreServer.h"
#include "SubmitWindow.h"
#include "UiLog.h"

#include <QApplication>

namespace brickvault {
namespace {

const std::string kHighScoreFile = "./highscore.dat";
const std::string kSettingsFile = "./settings.dat";

} // namespace

GameProgram::GameProgram(std::unique_ptr<RandomSource> random)
{
    mainWindow_ = std::make_unique<MainWindow>(settings_, std::move(random));
    RunHandler([this] { highScores_.Load(kHighScoreFile); });

    onlineSettingsDialog_ = std::make_unique<OnlineSettingsDialog>(mainWindow_.get());
    RunHandler([this] { LoadSettings(); });

    MainWindow* owner = mainWindow_.get();
    submitWindow_ = std::make_unique<SubmitWindow>(owner);
    aboutBox_ = std::make_unique<AboutBox>(owner);
    nameDialog_ = std::make_unique<NameDialog>(owner);
    highScoresWindow_ = std::make_unique<HighScoresWindow>(owner);
    onlineScoresNotice_ = std::make_unique<OnlineScoresNotice>(owner);

    gameEnd_ = std::make_unique<GameEnd>(
        highScores_, GameEnd::Windows{*nameDialog_, *submitWindow_, *highScoresWindow_}, *owner, owner,
        [this] { SaveHighScores(); });
    ConnectMainWindow();
}

GameProgram::~GameProgram()
{
    // Whichever way the program is ending (a signal quits without closing
    // the main window), no game may run on while the windows go: a failed
    // save shows an error box, whose event loop would deliver its ticks.
    mainWindow_->game().Abandon();
    requests_.reset();
    gameEnd_.reset();
    onlineScoresNotice_.reset();
    highScoresWindow_.reset();
    nameDialog_.reset();
    aboutBox_.reset();
    submitWindow_.reset();
    RunHandler([this] { SaveSettings(); });
    onlineSettingsDialog_.reset();
    SaveHighScores();
    mainWindow_.reset();
}

void GameProgram::ConnectMainWindow()
{
    requests_ = std::make_unique<QObject>();
    MainWindow* window = mainWindow_.get();
    QObject* receiver = requests_.get();
    QObject::connect(window, &MainWindow::firstShown, receiver, [this] { FirstShown(); });
    QObject::connect(window, &MainWindow::gameEnded, receiver, [this](int points) {
        gameEnd_->Run(points, settings_);
    });
    QObject::connect(window, &MainWindow::highScoresResetConfirmed, receiver, [this] { ResetHighScores(); });
    window->OnCommand(Command::HighScores, receiver, [this] { highScoresWindow_->ShowTable(highScores_); });
    // No cancel: every change made in the dialog stays.
    window->OnCommand(Command::OnlineSetup, receiver,
                      [this] { onlineSettingsDialog_->Edit(settings_.online); });
    window->OnCommand(Command::OnlineScores, receiver, [this] { onlineScoresNotice_->exec(); });
    window->OnCommand(Command::About, receiver, [this] { aboutBox_->exec(); });
}

void GameProgram::FirstShown()
{
    if (!settings_.firstStarted)
        return;
    settings_.firstStarted = false; // cleared first: the notice is shown once, whatever happens next
    // The notice speaks only of the online list; a build without one has
    // nothing to tell, and the first start counts as done all the same.
    if (net::BuildHasOnlineScoreList())
        ShowFirstRunNotice(mainWindow_.get());
}

void GameProgram::LoadSettings()
{
    // A build without an online list starts a new player with sending off;
    // a settings file that exists keeps what it says.
    Settings newPlayer;
    newPlayer.online.submit = net::BuildHasOnlineScoreList();
    settings_ = ReadExistingSettings(kSettingsFile).value_or(newPlayer);
    mainWindow_->SettingsLoaded();
}

void GameProgram::SaveSettings()
{
    WriteSettings(kSettingsFile, settings_);
}

void GameProgram::SaveHighScores()
{
    RunHandler([this] { highScores_.Save(kHighScoreFile); });
}

void GameProgram::ResetHighScores()
{
    const std::string before = highScores_.FileBytes();
    highScores_.Reset();
    // A table that was empty already leaves the file alone.
    if (highScores_.FileBytes() != before)
        SaveHighScores();
}

void GameProgram::AbortSubmission()
{
    if (submitWindow_) // gone early in shutdown
        submitWindow_->AbortSubmission();
}

int RunGameProgram(GameProgram& program, QuitOnSignals& quitOnSignals)
{
    // A score request waiting for its server ends as a failure, so that its
    // window can close like any other.
    quitOnSignals.BeforeClosingWindows([&program] { program.AbortSubmission(); });
    MainWindow& window = program.mainWindow();
    window.show();
    // The start-up sound waits for the first paint (see RunBrickvault).
    RunAfterFirstPaint(&window, [] { audio::AudioOutput::Instance().ReleaseBackgroundStart(); });
    // Whoever watches the start (a test, someone looking into a desktop
    // where the window does not come up) learns when it is on screen: a
    // paint comes only once the window system has shown the window.
    RunAfterFirstPaint(&window, [] { qCDebug(lcUi) << "main window shown and painted"; }, kNoFallback);
    const int exitCode = QApplication::exec();
    // Shutdown follows and undoes the windows: no request is left to end.
    quitOnSignals.BeforeClosingWindows({});
    return exitCode;
}

int RunBrickvault()
{
    QApplication::setApplicationName(QStringLiteral("Brickvault"));
    // Lets the desktop match the windows with the installed menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(BRICKVAULT_APP_ID));
    // Installed first, so a signal at any later moment still ends in the
    // shutdown that writes both files.
    QuitOnSignals quitOnSignals;
    // The start-up sound loads the sound libraries and opens the device on a
    // thread of its own; it waits until the main window has painted, so that
    // work does not compete with making and mapping the window.
    audio::AudioOutput::Instance().HoldBackgroundStart();
    GameProgram program;
    return RunGameProgram(program, quitOnSignals);
}

} // namespace brickvault
