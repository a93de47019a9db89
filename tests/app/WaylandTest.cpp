// The whole program as a native Wayland client of a real compositor
// (weston on its headless back end; under_weston.sh starts it and fails the
// run on anything printed to standard error). The compositor has no input
// devices, so nothing here can take the keyboard focus: the windows are
// worked through their functions, and each is answered once the compositor
// shows it. Every window opens transient to the main window (so that the
// compositor places it over it) and closes; a game runs, paints, and ends
// in the name dialog, the submission and the table; and what Wayland leaves
// to the compositor (positions, stacking, opacity, the minimised state)
// goes by quietly.
#include "LoopbackServer.h"
#include "ProgramFixture.h"
#include "SubmitWindow.h"
#include "support/LogCapture.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QWindow>

#include <string>
#include <vector>

using namespace brickvault;
using namespace brickvault::testing;

namespace {

// Counts the paints a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// What a window looked like when the compositor showed it.
struct Seen {
    std::string className;
    bool exposed = false;
    bool transientToTheMainWindow = false;
};

class UnderWayland : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), "wayland") << "run by under_weston.sh";
        // The player's folder as ./run.sh makes it: without the music
        // file the game would warn.
        for (const char* sound : {"congrats", "drop", "dummy", "flip", "pause", "remove"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(SOUNDS_DIR "/%1.wav").arg(sound),
                                    folder.filePath(QStringLiteral("%1.wav").arg(sound))));
        ASSERT_TRUE(QFile::copy(MUSIC_DIR "/zirodo.mid", folder.filePath("zirodo.mid")));
        ASSERT_TRUE(QFile::copy(ANIMATION_FILE, folder.filePath("bar2.avi")));
    }

    // Starts with sending off, or through `proxy` without asking.
    void StartWithSettings(const LoopbackServer* proxy = nullptr)
    {
        QByteArray settings = "[brickvault]\r\nFirststarted=0\r\n";
        if (proxy)
            settings += "Online score submitting=1\r\nAutomatic Submitting=1\r\nUse Proxy=1\r\n"
                        "Proxy server=127.0.0.1\r\nProxy port=" + QByteArray::number(proxy->port()) + "\r\n";
        else
            settings += "Online score submitting=0\r\n";
        WriteFile("settings.dat", settings);
        Start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    }

    // A step that records the modal window as the compositor shows it and
    // closes it the way its player would (no to a question).
    ModalAnswer::Step SeeAndClose(std::vector<Seen>* seen)
    {
        return [this, seen](QWidget* modal) {
            seen->push_back(SeenNow(*modal));
            if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->button(QMessageBox::No))
                box->button(QMessageBox::No)->click();
            else
                modal->close();
            return true;
        };
    }

    Seen SeenNow(QWidget& window)
    {
        const QWindow* handle = window.windowHandle();
        return {window.metaObject()->className(), handle && handle->isExposed(),
                handle && handle->transientParent() == mainWindow().windowHandle()};
    }

    static constexpr auto kExposed = ModalAnswer::Readiness::Exposed;
};

} // namespace

TEST_F(UnderWayland, TheMainWindowIsShownAndPaintsAgainWhenAsked)
{
    StartWithSettings();
    PaintCounter counter(*mainWindow().screen().playField);
    mainWindow().screen().playField->update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }));
    EXPECT_EQ(mainWindow().windowHandle()->transientParent(), nullptr);
}

TEST_F(UnderWayland, EveryWindowOfAMenuCommandOpensOverTheMainWindowAndCloses)
{
    StartWithSettings();
    const std::pair<Command, const char*> commands[] = {
        {Command::About, "brickvault::AboutBox"},
        {Command::HighScores, "brickvault::HighScoresWindow"},
        {Command::OnlineSetup, "brickvault::OnlineSettingsDialog"},
        {Command::OnlineScores, "brickvault::OnlineScoresNotice"},
        {Command::ResetHighScores, "QMessageBox"}, // the question first
        {Command::NewGame, nullptr},               // no game yet: no question
    };
    for (const auto& [command, className] : commands) {
        SCOPED_TRACE(InfoOf(command).caption.data());
        std::vector<Seen> seen;
        ModalAnswer answer({SeeAndClose(&seen)}, className ? 10000 : 500, kExposed);
        mainWindow().Run(command);
        if (!className) {
            QTest::qWait(600);
            EXPECT_TRUE(seen.empty());
            continue;
        }
        ASSERT_TRUE(answer.allAnswered());
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].className, className);
        EXPECT_TRUE(seen[0].exposed);
        EXPECT_TRUE(seen[0].transientToTheMainWindow);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    EXPECT_EQ(program->highScores()[1].Name(), "Nobody") << "the reset was declined";
}

TEST_F(UnderWayland, AGameTicksPaintsAndEndsInTheNameTheSubmissionAndTheTable)
{
    // The proxy answers slowly enough for the submission window to show.
    LoopbackServer proxy(LoopbackServer::Behaviour::TrickleHeaders);
    proxy.trickleLines = 10;
    proxy.trickleIntervalMs = 50;
    StartWithSettings(&proxy);
    PaintCounter counter(*mainWindow().screen().playField);

    mainWindow().Run(Command::NewGame);
    Game& game = mainWindow().game();
    ASSERT_TRUE(game.Playing());
    const int startRow = game.blockY;
    const int paintsBefore = counter.paints;
    // The drop timer moves the block down; each move is painted.
    EXPECT_TRUE(QTest::qWaitFor([&] { return game.blockY >= startRow + 3; }, 5000));
    EXPECT_GE(counter.paints - paintsBefore, 3);

    std::vector<Seen> seen;
    Seen sending;
    // The submission window closes itself once its request is done; it is
    // looked at as soon as the compositor shows it.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* sender = qobject_cast<SubmitWindow*>(window);
                sender && sender->isVisible() && sender->windowHandle()->isExposed() && !sending.exposed)
                sending = SeenNow(*sender);
    });
    watch.start(5);
    ModalAnswer answers({[&](QWidget* modal) {
                             auto* dialog = qobject_cast<NameDialog*>(modal);
                             if (!dialog)
                                 return false;
                             seen.push_back(SeenNow(*dialog));
                             QTest::keyClicks(dialog->findChild<QLineEdit*>("nameField"), "Wayland");
                             dialog->findChild<QPushButton*>("addButton")->click();
                             return true;
                         },
                         // The submission window comes first and goes by itself.
                         [&](QWidget* modal) {
                             return qobject_cast<HighScoresWindow*>(modal) && SeeAndClose(&seen)(modal);
                         }},
                        20000, kExposed);
    FillWellToTheTop();
    game.points = 999;
    QTest::keyClick(&mainWindow(), Qt::Key_Down);
    ASSERT_TRUE(answers.allAnswered());
    watch.stop();

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].className, "brickvault::NameDialog");
    EXPECT_EQ(seen[1].className, "brickvault::HighScoresWindow");
    EXPECT_EQ(sending.className, "brickvault::SubmitWindow");
    for (const Seen& window : {seen[0], sending, seen[1]}) {
        SCOPED_TRACE(window.className);
        EXPECT_TRUE(window.exposed);
        EXPECT_TRUE(window.transientToTheMainWindow);
    }
    ASSERT_EQ(proxy.connections(), 1);
    EXPECT_TRUE(proxy.requests()[0].contains("&name=Wayland&score=1000 HTTP/1.0\r\n"));
    EXPECT_EQ(program->highScores()[1].Name(), "Wayland");
}

// Under Wayland no window of this process is ever active here, as right
// after a dialog closes on any Wayland desktop: the error box still opens
// over the main window.
TEST_F(UnderWayland, TheErrorBoxOfAFailedSaveOpensOverTheMainWindow)
{
    StartWithSettings();
    WriteFile("highscore.dat", QByteArray(280, '\0'));
    ASSERT_TRUE(QFile::setPermissions(folder.filePath("highscore.dat"), QFile::ReadOwner));
    program->highScores().InsertAt(1, "Ann", 5);
    std::vector<Seen> seen;
    {
        // The failure is logged, as it should be; here it is expected.
        LogCapture log;
        ModalAnswer answers({ModalAnswer::PressButton(QMessageBox::Yes),
                             [&](QWidget* modal) {
                                 seen.push_back(SeenNow(*modal));
                                 return ModalAnswer::PressButton(QMessageBox::Ok)(modal);
                             }},
                            10000, kExposed);
        mainWindow().Run(Command::ResetHighScores);
        ASSERT_TRUE(answers.allAnswered());
        EXPECT_EQ(log.lines().size(), 2) << log.All().toStdString();
        EXPECT_EQ(log.Count("brickvault.ui.warning: error: File access denied"), 1);
        EXPECT_EQ(log.Count("brickvault.files.warning: cannot save"), 1);
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].className, "QMessageBox");
    EXPECT_TRUE(seen[0].exposed);
    EXPECT_TRUE(seen[0].transientToTheMainWindow);
    ASSERT_TRUE(QFile::setPermissions(folder.filePath("highscore.dat"), QFile::ReadOwner | QFile::WriteOwner));
}

// Wayland lets the compositor alone place windows and decide what is
// minimised; a client only asks, and the asks go by without a word. The
// program's own minimise request pauses at once, as under X; a compositor
// that minimises the window never says so, but takes the keyboard focus
// away, which Qt reports as the application going inactive (emitted here:
// this compositor has no keyboard to take away), and the focus rule pauses.
TEST_F(UnderWayland, PlacingAndMinimisingGoByQuietlyAndEitherWayPauses)
{
    StartWithSettings();
    mainWindow().Run(Command::NewGame);
    ASSERT_TRUE(mainWindow().game().Playing());
    mainWindow().move(10, 10);
    mainWindow().showMinimized();
    EXPECT_TRUE(mainWindow().game().Paused());
    QTest::qWait(200); // the compositor's answer, if any, arrives meanwhile
    EXPECT_FALSE(mainWindow().isMinimized()) << "Wayland does not tell a client it is minimised";

    mainWindow().Run(Command::Pause);
    ASSERT_TRUE(mainWindow().game().Playing());
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_TRUE(QTest::qWaitFor([&] { return mainWindow().game().Paused(); }, 2000));
}
