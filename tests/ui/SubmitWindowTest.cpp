// The submission window end to end, against a loopback server.
#include "AviAnimation.h"
#include "AviFixtures.h"
#include "FifoUnblocker.h"
#include "LoopbackServer.h"
#include "SubmitWindow.h"
#include "support/LogCapture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include <sys/stat.h>

namespace {

using Behaviour = LoopbackServer::Behaviour;
using brickvault::SubmissionOutcome;

// The window's parts, found as the player sees them.
QLabel* StatusLabel(brickvault::SubmitWindow& window) { return window.findChild<QLabel*>("statusLabel"); }
// Finds the child by object name, as the other lookups here do; a child with another name makes
// these return null.
brickvault::AviAnimation* ProgressStrip(brickvault::SubmitWindow& window)
{
    return window.findChild<brickvault::AviAnimation*>("progressStrip");
}
QTimer* SubmitTimer(brickvault::SubmitWindow& window) { return window.findChild<QTimer*>("submitTimer"); }

// Runs each test in a fresh working directory, with or without bar2.avi.
class SubmitWindow : public testing::Test {
protected:
    // Each test gets a fresh working directory, so bar2.avi is there only if ProvideAnimation
    // copied it. The main window is shown at a fixed geometry so the submit window's centring can
    // be measured.
    void SetUp() override
    {
        previousDir_ = QDir::currentPath();
        ASSERT_TRUE(dir_.isValid());
        QDir::setCurrent(dir_.path());
        mainWindow_.setGeometry(100, 80, 400, 400);
        mainWindow_.show();
    }
    void TearDown() override { QDir::setCurrent(previousDir_); }

    // Copies the real animation into the working directory, where the window looks for bar2.avi.
    void ProvideAnimation()
    {
        ASSERT_TRUE(QFile::copy(BRICKVAULT_ASSET_DIR "/animation/bar2.avi", "bar2.avi"));
    }

    // 1234 points for "Top Player", sent through the proxy.
    static brickvault::ScoreSubmission Through(const LoopbackServer& proxy)
    {
        // The proxy is the loopback server, so the request reaches the test and is recorded. The
        // space in the name shows up as %20 in the expected request.
        brickvault::ScoreSubmission submission;
        submission.name = "Top Player";
        submission.score = 1234;
        submission.online.useProxy = true;
        submission.online.proxyServer = "127.0.0.1";
        submission.online.proxyPort = proxy.port();
        return submission;
    }

    QWidget mainWindow_;

private:
    QString previousDir_;
    QTemporaryDir dir_;
};

// What the "Send error" box looked like when it came up.
struct SeenBox {
    bool shown = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    // Status text read while the box was up.
    QString labelMeanwhile;
    // Starts as true so a box that never appeared cannot pass a check that the animation had
    // stopped.
    bool animationRunningMeanwhile = true;
};

// Answers the first message box that comes up with OK, recording it.
// Gives up after a deadline so a box that never comes cannot hang the test.
class BoxAnswerer {
public:
    // Polls every 10 ms; the timer fires only while Send runs an event loop, so the answerer must
    // exist before Send is called.
    explicit BoxAnswerer(brickvault::SubmitWindow& window) : window_(window)
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start(10);
    }
    SeenBox seen;

private:
    // With no modal box up, it keeps polling until the 30 s deadline, counted from construction,
    // and then stops. Once a box appears it records the box and the window's state at that moment,
    // then clicks OK so Send can return.
    void Poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (deadline_.hasExpired())
                poll_.stop();
            return;
        }
        poll_.stop();
        seen.shown = true;
        seen.caption = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = static_cast<int>(box->buttons().size());
        seen.labelMeanwhile = StatusLabel(window_)->text();
        seen.animationRunningMeanwhile = ProgressStrip(window_)->Active();
        box->button(QMessageBox::Ok)->click();
    }

    brickvault::SubmitWindow& window_;
    QTimer poll_;
    QDeadlineTimer deadline_{30000};
};

// The exact bytes the proxy must receive: an absolute URL in the request line because the request
// goes through a proxy, HTTP/1.0, the header lines in this order, and a closing blank line.
const QByteArray kExpectedRequest =
    "GET http://scores.brickvault.example/php/score.php/"
    "?action=add&game=Brickvault&name=Top%20Player&score=1234 HTTP/1.0\r\n"
    "Proxy-Connection: Keep-Alive\r\n"
    "Host: scores.brickvault.example\r\n"
    "Accept: www/source, text/html, video/mpeg, image/jpeg, image/x-tiff\r\n"
    "Accept: image/x-rgb, image/x-xbm, image/gif, */*, application/postscript\r\n"
    "Referer: Harbrook Highscore submit\r\n"
    "Content-type: application/x-www-form-urlencoded\r\n"
    "\r\n";

} // namespace

// The timer has a 1 interval and is not started until a Send. The client's timeout must be 25000,
// and its referer must be that exact string.
TEST_F(SubmitWindow, LooksAsDesigned)
{
    brickvault::SubmitWindow window(&mainWindow_);
    EXPECT_EQ(window.size(), QSize(244, 59));
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_NEAR(window.windowOpacity(), 200.0 / 255.0, 0.01);
    EXPECT_EQ(StatusLabel(window)->text(), "Sending Score");
    EXPECT_EQ(StatusLabel(window)->pos(), QPoint(72, 8));
    EXPECT_TRUE(StatusLabel(window)->font().bold());
    EXPECT_EQ(StatusLabel(window)->font().pixelSize(), 13);
    EXPECT_EQ(ProgressStrip(window)->geometry(), QRect(32, 32, 189, 15));
    EXPECT_EQ(SubmitTimer(window)->interval(), 1);
    EXPECT_FALSE(SubmitTimer(window)->isActive());
    EXPECT_EQ(window.Client().timeout, 25000);
    EXPECT_EQ(window.Client().referer, "Harbrook Highscore submit");
}

// Send returns only when the submission is over, so every check below sees the finished state: the
// window hidden, no box, exactly one connection carrying the expected bytes, and the timer
// stopped.
TEST_F(SubmitWindow, SubmissionSendsOnceAndClosesWithOk)
{
    ProvideAnimation();
    LoopbackServer proxy(Behaviour::Answer);
    brickvault::SubmitWindow window(&mainWindow_);
    brickvault::ScoreSubmission submission = Through(proxy);
    BoxAnswerer answerer(window);

    EXPECT_EQ(window.Send(submission), SubmissionOutcome::Sent);

    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(answerer.seen.shown);
    ASSERT_EQ(proxy.connections(), 1);
    EXPECT_EQ(proxy.requests()[0], kExpectedRequest);
    EXPECT_FALSE(SubmitTimer(window)->isActive());
    // The animation was opened and, after a success, is left running, but
    // with no timer waking the program while the window is hidden.
    EXPECT_EQ(ProgressStrip(window)->FrameCount(), 34);
    // The animation keeps the strip's 189x15 size.
    EXPECT_EQ(ProgressStrip(window)->size(), QSize(189, 15));
    EXPECT_TRUE(ProgressStrip(window)->Active());
    EXPECT_FALSE(ProgressStrip(window)->Ticking());
    // Centred over the main window.
    EXPECT_LE((window.geometry().center() - mainWindow_.geometry().center()).manhattanLength(), 2);
}

// The first Send places the window; after the main window moves, the second Send keeps that
// position. Both sends must reach the proxy.
TEST_F(SubmitWindow, LaterShowingsKeepThePosition)
{
    LoopbackServer proxy(Behaviour::Answer);
    brickvault::SubmitWindow window(&mainWindow_);
    brickvault::ScoreSubmission submission = Through(proxy);
    window.Send(submission);
    const QPoint first = window.pos();
    mainWindow_.move(mainWindow_.pos() + QPoint(50, 30));
    window.Send(submission);
    EXPECT_EQ(window.pos(), first);
    EXPECT_EQ(proxy.connections(), 2);
}

// The window is reused: a submission without the proxy goes straight to the
// server, even right after one through the proxy and with the proxy's host
// and port still filled in.
TEST_F(SubmitWindow, WithoutTheProxySwitchTheProxyIsNotUsed)
{
    // The first Send leaves the proxy settings in the window's client. The 5000 limit bounds the
    // wait on the unanswered direct server. Afterwards the proxy still has one connection, and the
    // client's proxy host and port are empty.
    LoopbackServer proxy(Behaviour::Answer);
    brickvault::SubmitWindow window(&mainWindow_);
    brickvault::ScoreSubmission submission = Through(proxy);
    ASSERT_EQ(window.Send(submission), SubmissionOutcome::Sent);
    ASSERT_EQ(proxy.connections(), 1);

    submission.online.useProxy = false;
    window.SetPhaseTimeLimit(5000);
    BoxAnswerer answerer(window);
    // Straight to this program's placeholder server, which nothing answers.
    EXPECT_EQ(window.Send(submission), SubmissionOutcome::Failed);
    EXPECT_TRUE(answerer.seen.shown);
    EXPECT_EQ(proxy.connections(), 1) << "the second submission went through the proxy";
    EXPECT_EQ(window.Client().proxy, "");
    EXPECT_EQ(window.Client().proxyPort, 0);
}

// A 404 reply still counts as Sent, and no box appears.
TEST_F(SubmitWindow, ErrorStatusClosesSilently)
{
    LoopbackServer proxy(Behaviour::Answer, "HTTP/1.0 404 Not Found\r\n\r\n");
    brickvault::SubmitWindow window(&mainWindow_);
    brickvault::ScoreSubmission submission = Through(proxy);
    BoxAnswerer answerer(window);
    EXPECT_EQ(window.Send(submission), SubmissionOutcome::Sent);
    EXPECT_FALSE(answerer.seen.shown);
    EXPECT_EQ(proxy.connections(), 1);
}

// The proxy port is first replaced with an unused one, so the connection is refused. While the box
// is up, the label reads "Sending Failed" and the animation has stopped. Once it closes, the
// window is hidden, the label is back to "Sending Score" and the strip has stopped at frame 0.
TEST_F(SubmitWindow, FailureShowsSendErrorThenTheNextSubmissionStartsAfresh)
{
    ProvideAnimation();
    brickvault::SubmitWindow window(&mainWindow_);
    LoopbackServer working(Behaviour::Answer);
    brickvault::ScoreSubmission submission = Through(working);
    submission.online.proxyPort = UnusedLoopbackPort(); // refused

    {
        BoxAnswerer answerer(window);
        EXPECT_EQ(window.Send(submission), SubmissionOutcome::Failed);
        ASSERT_TRUE(answerer.seen.shown);
        EXPECT_EQ(answerer.seen.caption, "Send error");
        EXPECT_EQ(answerer.seen.icon, QMessageBox::Warning);
        EXPECT_EQ(answerer.seen.buttons, 1);
        EXPECT_EQ(answerer.seen.text, brickvault::SubmitWindow::SendErrorText());
        EXPECT_EQ(answerer.seen.text.split('\n').size(), 3);
        EXPECT_TRUE(answerer.seen.text.startsWith("An error occured while trying to submit your score!"));
        EXPECT_EQ(answerer.seen.labelMeanwhile, "Sending Failed");
        EXPECT_FALSE(answerer.seen.animationRunningMeanwhile);
    }
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(StatusLabel(window)->text(), "Sending Score");
    EXPECT_FALSE(ProgressStrip(window)->Active());
    EXPECT_EQ(ProgressStrip(window)->CurrentFrame(), 0);
    EXPECT_EQ(working.connections(), 0);

    // The next submission reads "Sending Score" with the animation running.
    submission.online.proxyPort = working.port();
    bool runningWhileSending = false;
    QString labelWhileSending;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // Samples on every pass while the window is visible until the animation is first seen
        // active, so the label is the one showing at that moment.
        if (window.isVisible() && !runningWhileSending) {
            runningWhileSending = ProgressStrip(window)->Active();
            labelWhileSending = StatusLabel(window)->text();
        }
    });
    // A 0 ms timer fires on each pass of the event loop that Send runs, so it sees the window
    // while it is shown.
    watch.start(0);
    BoxAnswerer answerer(window);
    EXPECT_EQ(window.Send(submission), SubmissionOutcome::Sent);
    EXPECT_FALSE(answerer.seen.shown);
    EXPECT_TRUE(runningWhileSending);
    EXPECT_EQ(labelWhileSending, "Sending Score");
    EXPECT_EQ(working.connections(), 1);
}

// NeverAnswer accepts the connection but never replies, so only the 300 limit ends the submission.
TEST_F(SubmitWindow, SilentServerEndsInSendErrorAfterTheLimit)
{
    LoopbackServer proxy(Behaviour::NeverAnswer);
    brickvault::SubmitWindow window(&mainWindow_);
    brickvault::ScoreSubmission submission = Through(proxy);
    window.SetPhaseTimeLimit(300);
    BoxAnswerer answerer(window);
    EXPECT_EQ(window.Send(submission), SubmissionOutcome::Failed);
    EXPECT_TRUE(answerer.seen.shown);
    EXPECT_EQ(proxy.connections(), 1);
}

TEST_F(SubmitWindow, ProxyPortAbove65535EndsInSendError)
{
    LoopbackServer proxy(Behaviour::Answer);
    brickvault::SubmitWindow window(&mainWindow_);
    brickvault::ScoreSubmission submission = Through(proxy);
    // Cut to 16 bits, 65536 + p would be p itself, the proxy's port. Zero connections shows the
    // value was refused, not wrapped onto the proxy.
    submission.online.proxyPort = 65536 + proxy.port();
    BoxAnswerer answerer(window);
    EXPECT_EQ(window.Send(submission), SubmissionOutcome::Failed);
    EXPECT_TRUE(answerer.seen.shown);
    EXPECT_EQ(proxy.connections(), 0);
}

// A failed submission tells the player only that it failed; the cause, and
// an animation that could not be read, go to the log as warnings.
TEST_F(SubmitWindow, FailuresAreLoggedWithTheirCause)
{
    // Exactly two warnings are expected, in order: one naming bar2.avi, which this test never
    // provides, then the failure with the out-of-range port value. No debug lines may appear.
    brickvault::testing::LogCapture log;
    LoopbackServer proxy(Behaviour::Answer);
    brickvault::SubmitWindow window(&mainWindow_);
    brickvault::ScoreSubmission submission = Through(proxy);
    submission.online.proxyPort = 65536 + proxy.port();
    BoxAnswerer answerer(window);
    EXPECT_EQ(window.Send(submission), SubmissionOutcome::Failed);
    ASSERT_TRUE(answerer.seen.shown);

    QStringList warnings;
    for (const QString& line : log.lines())
        if (line.startsWith("brickvault.ui.warning: "))
            warnings << line;
    ASSERT_EQ(warnings.size(), 2) << log.All().toStdString();
    EXPECT_TRUE(warnings[0].contains("bar2.avi")) << warnings[0].toStdString();
    EXPECT_TRUE(warnings[1].contains("sending the score failed"));
    EXPECT_TRUE(warnings[1].contains(QString("out of range: %1").arg(65536 + proxy.port())))
        << warnings[1].toStdString();
    EXPECT_EQ(log.Count("brickvault.ui.debug"), 0) << "no debug lines by default";
}

// Without bar2.avi the submission is still Sent, and the strip has no frames.
TEST_F(SubmitWindow, MissingAnimationFileDoesNotStopTheSubmission)
{
    ASSERT_FALSE(QFile::exists("bar2.avi"));
    LoopbackServer proxy(Behaviour::Answer);
    brickvault::SubmitWindow window(&mainWindow_);
    brickvault::ScoreSubmission submission = Through(proxy);
    BoxAnswerer answerer(window);
    EXPECT_EQ(window.Send(submission), SubmissionOutcome::Sent);
    EXPECT_FALSE(answerer.seen.shown);
    EXPECT_EQ(proxy.connections(), 1);
    EXPECT_EQ(ProgressStrip(window)->FrameCount(), 0);
}

TEST_F(SubmitWindow, AnimationRunsOnUnseenBetweenSubmissions)
{
    ProvideAnimation();
    LoopbackServer proxy(Behaviour::Answer);
    brickvault::SubmitWindow window(&mainWindow_);
    brickvault::ScoreSubmission submission = Through(proxy);
    qint64 now = 0;
    // A fake clock lets the test move the animation's time forward while the window is hidden.
    ProgressStrip(window)->SetClock([&] { return now; });
    window.Send(submission);
    ASSERT_TRUE(ProgressStrip(window)->Active());
    EXPECT_FALSE(ProgressStrip(window)->Ticking());
    const int frame = ProgressStrip(window)->CurrentFrame();

    // Advances the clock by 7 frame intervals while the window is hidden; when it is shown again,
    // the strip must be ticking and at least 7 frames on.
    now += 7 * ProgressStrip(window)->FrameIntervalMs();
    int frameWhenShown = -1;
    bool tickingWhenShown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (window.isVisible() && frameWhenShown < 0) {
            frameWhenShown = ProgressStrip(window)->CurrentFrame();
            tickingWhenShown = ProgressStrip(window)->Ticking();
        }
    });
    watch.start(0);
    window.Send(submission);
    EXPECT_TRUE(tickingWhenShown);
    // Real ticks may have moved it on by the time the watch looked.
    EXPECT_GE((frameWhenShown - frame + 34) % 34, 7);
    EXPECT_EQ(proxy.connections(), 2);
}

TEST_F(SubmitWindow, ResetConnectionEndsInSendError)
{
    // Sends a partial header and then resets the connection, which must end in Failed with the box
    // shown.
    LoopbackServer proxy(Behaviour::ResetAfterAnswer, "HTTP/1.0 200 OK\r\nServer: t\r\n");
    brickvault::SubmitWindow window(&mainWindow_);
    brickvault::ScoreSubmission submission = Through(proxy);
    BoxAnswerer answerer(window);
    EXPECT_EQ(window.Send(submission), SubmissionOutcome::Failed);
    EXPECT_TRUE(answerer.seen.shown);
    EXPECT_EQ(proxy.connections(), 1);
}

// Three hostile bar2.avi files: 400000 nested lists, a height of INT_MIN, and a FIFO, whose open
// waits for a writer. In each case the submission must still be Sent with no box, and the strip
// must have no frames.
TEST_F(SubmitWindow, MalformedOrSpecialAnimationFilesDoNotStopTheSubmission)
{
    using namespace avi_fixtures;
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const auto write = [](const QByteArray& bytes) {
        QFile file("bar2.avi");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const Case cases[] = {
        {"nested lists", [&] { write(NestedLists(400000)); }},
        {"height INT_MIN", [&] { write(TinyAvi(24, INT_MIN, {Frame24(1)})); }},
        {"FIFO", [] { ASSERT_EQ(::mkfifo("bar2.avi", 0600), 0); }},
    };
    for (const Case& c : cases) {
        // Removed first because mkfifo fails when the path already exists.
        QFile::remove("bar2.avi");
        c.make();
        // Should the window wait for the FIFO's writer, it gets a valid file.
        FifoUnblocker unblocker("bar2.avi", TinyAvi(24, 2, {Frame24(1)}));
        LoopbackServer proxy(Behaviour::Answer);
        brickvault::SubmitWindow window(&mainWindow_);
        brickvault::ScoreSubmission submission = Through(proxy);
        BoxAnswerer answerer(window);
        EXPECT_EQ(window.Send(submission), SubmissionOutcome::Sent) << c.what;
        EXPECT_FALSE(answerer.seen.shown) << c.what;
        EXPECT_EQ(proxy.connections(), 1) << c.what;
        EXPECT_EQ(ProgressStrip(window)->FrameCount(), 0) << c.what;
    }
}

// Each press is marked ignored before sending, so isAccepted afterwards shows the window took it,
// with no modifier, with Alt, and with Ctrl+Shift.
TEST_F(SubmitWindow, F4IsDiscardedWhateverTheModifiers)
{
    brickvault::SubmitWindow window(&mainWindow_);
    for (Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(Qt::NoModifier),
                                       Qt::KeyboardModifiers(Qt::AltModifier),
                                       Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F4, mods);
        press.ignore();
        QCoreApplication::sendEvent(&window, &press);
        EXPECT_TRUE(press.isAccepted());
    }
}

// Every 20 ms, once the proxy holds the connection, while the window is visible and before any box
// appears, it tries Alt+F4, Escape, close() and reject(). closedEarly records any moment the
// window was hidden. The 1000 limit makes the submission end in the error box, not by any of these
// attempts.
TEST_F(SubmitWindow, CannotBeClosedWhileSending)
{
    LoopbackServer proxy(Behaviour::NeverAnswer);
    brickvault::SubmitWindow window(&mainWindow_);
    brickvault::ScoreSubmission submission = Through(proxy);
    window.SetPhaseTimeLimit(1000);
    int attempts = 0;
    bool closedEarly = false;
    QTimer pester;
    QObject::connect(&pester, &QTimer::timeout, [&] {
        // Only while the request is under way (the server has it).
        if (proxy.connections() == 0 || !window.isVisible()
            || qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            return;
        ++attempts;
        QTest::keyClick(&window, Qt::Key_F4, Qt::AltModifier);
        QTest::keyClick(&window, Qt::Key_Escape);
        window.close();
        window.reject();
        closedEarly = closedEarly || !window.isVisible();
    });
    pester.start(20);
    BoxAnswerer answerer(window);
    EXPECT_EQ(window.Send(submission), SubmissionOutcome::Failed);
    EXPECT_GT(attempts, 0);
    EXPECT_FALSE(closedEarly);
    EXPECT_TRUE(answerer.seen.shown); // it ended by the limit, not by a key
}
