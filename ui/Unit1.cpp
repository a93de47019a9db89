#include "Unit1.h"

#include "AccessKeys.h"
#include "AnsiText.h"
#include "Pictures.h"
#include "ScoreServer.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>

using namespace brickvault;

TMainform* Mainform = nullptr;

namespace {

constexpr int kClientSize = 400;

} // namespace

TMainform::TMainform(QWidget* parent, std::unique_ptr<RandomSource> random)
    : QMainWindow(parent), game_(*this, std::move(random))
{
    setWindowTitle(QStringLiteral("Brickvault"));
    // A single-line border: close and minimise, no maximise, no resizing.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ApplicationIcon());
    setFocusPolicy(Qt::StrongFocus);

    BuildSurfaces();
    BuildMenu();

    BlockDropTimer = new QTimer(this);
    // A coarse timer moves each tick by up to 5% to line up with round
    // times, which makes neighbouring levels (460 and 440 ms) equally fast.
    BlockDropTimer->setTimerType(Qt::PreciseTimer);
    BlockDropTimer->setInterval(280);
    connect(BlockDropTimer, &QTimer::timeout, this, &TMainform::BlockDropTimerTimer);

    // The music file is opened while the window is made; the soundfont and
    // the piece load in the background, so the window does not wait for them.
    GameMusic = new brickvault::audio::MusicPlayer(this);
    connect(GameMusic, &brickvault::audio::MusicPlayer::notify, this, &TMainform::GameMusicNotify);
    GameMusic->Open("./zirodo.mid");

    WatchApplicationFocus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TMainform::~TMainform()
{
    if (Mainform == this)
        Mainform = nullptr;
}

void TMainform::BuildSurfaces()
{
    auto* client = new QWidget(this);
    client->setFixedSize(kClientSize, kClientSize);
    setCentralWidget(client);

    // Bottom to top: the backdrop, then the preview, the well and the statistics.
    GameSurrounding = new ImageSurface(client, LoadPicture("backdrop", {400, 400}));
    GameSurrounding->move(0, 0);
    BlockPreviewimg = new ImageSurface(client, LoadPicture("preview", {60, 60}));
    BlockPreviewimg->move(240, 92);
    PlayFieldImg = new ImageSurface(client, LoadPicture("playfield", {178, 298}));
    PlayFieldImg->move(27, 83);
    statsimg = new ImageSurface(client, LoadPicture("stats", {129, 191}));
    statsimg->move(231, 191);

    // The clean copies share the compiled-in pixels with their surfaces;
    // the first drawing on a surface gives it pixels of its own.
    BackGroundBackupImg = PlayFieldImg->image();
    blockpreviewbackupimg = BlockPreviewimg->image();
    StatsBackupImg = statsimg->image();
    RedBlockImg = LoadPicture("red", {15, 15});
    YellowBlockImg = LoadPicture("yellow", {15, 15});
    BlueBlockImg = LoadPicture("blue", {15, 15});
    GreenBlockImg = LoadPicture("green", {15, 15});
    PurpleBlockImg = LoadPicture("purple", {15, 15});
    PrepareCellImages();
}

void TMainform::BuildMenu()
{
    MainMenu1 = menuBar();
    auto addMenu = [this](const QString& caption) {
        QMenu* menu = MainMenu1->addMenu(QString());
        SetItemCaption(menu->menuAction(), MainMenu1->actions(), caption);
        return menu;
    };
    auto addItem = [](QMenu* menu, const QString& caption, Qt::Key shortcut, auto handler,
                      TMainform* owner) {
        QAction* item = menu->addAction(QString());
        SetItemCaption(item, menu->actions(), caption);
        item->setShortcut(QKeySequence(shortcut));
        QObject::connect(item, &QAction::triggered, owner, handler);
        return item;
    };

    Game1 = addMenu("Game");
    New1 = addItem(Game1, "New", Qt::Key_F2, &TMainform::New1Click, this);
    Pause1 = addItem(Game1, "Pause", Qt::Key_F3, &TMainform::Pause1Click, this);
    Pause1->setEnabled(false);
    ResetHighscores1 = addItem(Game1, "Reset High scores", Qt::Key_F4, &TMainform::ResetHighscores1Click, this);
    HighScores1 = addItem(Game1, "High Offline Scores", Qt::Key_F5, &TMainform::HighScores1Click, this);
    Exit1 = addItem(Game1, "Exit", Qt::Key_F6, &TMainform::Exit1Click, this);

    Settings1 = addMenu("Settings");
    Musicon1 = addItem(Settings1, "Music on", Qt::Key_F7, &TMainform::Musicon1Click, this);
    Soundon1 = addItem(Settings1, "Sound on", Qt::Key_F8, &TMainform::Soundon1Click, this);
    // Check marks are set by code only, never by a click of their own.
    for (QAction* item : {Musicon1, Soundon1}) {
        item->setCheckable(true);
        item->setChecked(false);
    }

    OnlineHighscores1 = addMenu("Online High scores");
    Setup1 = addItem(OnlineHighscores1, "Setup", Qt::Key_F9, &TMainform::Setup1Click, this);
    View1 = addItem(OnlineHighscores1, "View Online High scores", Qt::Key_F10, &TMainform::View1Click, this);

    Help1 = addMenu("Help");
    About1 = addItem(Help1, "About", Qt::Key_F1, &TMainform::About1Click, this);
}

void TMainform::WatchApplicationFocus()
{
    // Moving between our own windows can pass through a short inactive state;
    // only a focus that stays away from all of them pauses the game.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            return;
        QTimer::singleShot(150, this, [this] {
            if (QGuiApplication::applicationState() != Qt::ApplicationActive &&
                QApplication::activeWindow() == nullptr)
                ApplicationEvents1Deactivate();
        });
    });
}

// ---- Creation, show, destruction -----------------------------------------

void TMainform::FormCreate()
{
    // Statistics text: white, bold, 12 points (16 pixels at 96 dpi), no background box.
    statsFont_ = QFont(QStringLiteral("MS Sans Serif"));
    statsFont_.setPixelSize(16);
    statsFont_.setBold(true);
    LoadHighScores();
}

void TMainform::FormShow()
{
    if (!FirstStarted)
        return;
    FirstStarted = false; // cleared first: the notice is shown once, whatever happens next
    // The notice speaks only of the online list; a build without one has
    // nothing to tell, and the first start counts as done all the same.
    if (!BuildHasOnlineScoreList())
        return;
    QMessageBox notice(QMessageBox::NoIcon, QStringLiteral("Brickvault First run"),
                       QStringLiteral(
                           "Brickvault has the possibility to submit your highscores to the "
                           "harbrook Brickvault Highscore list!\n"
                           "So you can view other peoples scores and try to be the best "
                           "brickvault player on the net!\n"
                           "If you want to use this feature you will have to set up your "
                           "connection and score submit settings in the online highscore menu!\n"
                           "If you don't have an internet connection please disable online score "
                           "submitting in the same menu (it's enabled by default!).\n"
                           "\n"
                           "Note: You will see this message only once!"),
                       QMessageBox::Ok, this);
    notice.exec();
}

void TMainform::FormDestroy() { SaveHighScores(); }

void TMainform::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    CentreFrameOnScreen(*this);
    // The first-show handler runs once the window is on screen.
    QTimer::singleShot(0, this, [this] { FormShow(); });
}

// ---- Events --------------------------------------------------------------

void TMainform::keyPressEvent(QKeyEvent* event)
{
    int key = 0;
    switch (event->key()) {
    case Qt::Key_Left: key = VK_LEFT; break;
    case Qt::Key_Right: key = VK_RIGHT; break;
    case Qt::Key_Up: key = VK_UP; break;
    case Qt::Key_Down: key = VK_DOWN; break;
    default: QMainWindow::keyPressEvent(event); return;
    }
    FormKeyDown(key);
}

void TMainform::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        ApplicationEvents1Minimize();
}

void TMainform::closeEvent(QCloseEvent* event)
{
    // Closing the window ends the program: a running game ends here and now,
    // before shutdown writes the files and may show an error box, so that
    // it cannot go on unseen behind that box or end in a name prompt.
    game_.Abandon();
    QMainWindow::closeEvent(event);
}

void TMainform::BlockDropTimerTimer() { game_.BlockDropTimerTimer(); }

void TMainform::FormKeyDown(int key) { game_.FormKeyDown(key); }

void TMainform::New1Click()
{
    if (game_.GameExists()) {
        game_.TogglePause(false);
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

void TMainform::Pause1Click() { game_.TogglePause(true); }

void TMainform::Exit1Click() { close(); }

void TMainform::ApplicationEvents1Deactivate() { game_.TogglePause(false); }

void TMainform::ApplicationEvents1Minimize() { game_.TogglePause(false); }

// ---- Timer, menu item, caption -------------------------------------------

void TMainform::SetDropTimerEnabled(bool enabled)
{
    // Only a change restarts the count of the period.
    if (enabled == BlockDropTimer->isActive())
        return;
    if (enabled)
        BlockDropTimer->start();
    else
        BlockDropTimer->stop();
}

void TMainform::SetDropTimerInterval(int milliseconds)
{
    // A new period starts its count afresh (setInterval restarts a running
    // timer), so the next tick comes one full new period after a level
    // change; the same period leaves the rhythm of the ticks alone.
    if (milliseconds != BlockDropTimer->interval())
        BlockDropTimer->setInterval(milliseconds);
}

void TMainform::SetPauseEnabled(bool enabled) { Pause1->setEnabled(enabled); }

bool TMainform::PauseEnabled() const { return Pause1->isEnabled(); }

void TMainform::SetPauseCaption(const std::string& caption)
{
    // Access keys are reassigned whenever the caption changes: Resume Game gets S.
    if (PlainCaption(Pause1->text()) == FromAnsi(caption))
        return;
    Pause1->setText(QString());
    SetItemCaption(Pause1, Game1->actions(), FromAnsi(caption));
}

void TMainform::SetCaption(const std::string& caption) { setWindowTitle(FromAnsi(caption)); }
