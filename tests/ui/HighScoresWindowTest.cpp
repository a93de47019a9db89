// The offline high-score window: its table, its keys and where it opens.
#include "MainWindowFixture.h"
#include "HighScoresWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

using namespace brickvault;
using brickvault::testing::MainWindowFixture;

namespace {

class HighScoresWindowTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        scores = std::make_unique<HighScoresWindow>(window.get());
    }
    void TearDown() override
    {
        scores.reset();
        MainWindowFixture::TearDown();
    }

    // The table as drawn for a rank-1 entry with this name.
    QImage TableWith(const std::string& name)
    {
        table[1].SetName(name);
        table[1].SetScore(987654);
        scores->DrawTable(table);
        return scores->TablePicture().copy();
    }

    void ShowAndWait(QWidget& widget)
    {
        widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }

    HighScoreTable table;
    std::unique_ptr<HighScoresWindow> scores;
};

// From a little left of the score column to the table's right edge.
const QRect kScoreColumn(251, 0, 328 - 251, 244);

} // namespace

TEST_F(HighScoresWindowTest, TwentyWideLettersStopBeforeTheScoreColumn)
{
    const std::string wideNames[] = {std::string(20, 'W'), std::string(20, 'M'), std::string(20, 'm'),
                                     std::string(20, '0')};
    const QImage withoutName = TableWith("");
    for (const std::string& name : wideNames) {
        const QImage withName = TableWith(name);
        EXPECT_NE(withName, withoutName) << name << ": the name is drawn";
        EXPECT_EQ(withName.copy(kScoreColumn), withoutName.copy(kScoreColumn)) << name;
    }
}

TEST_F(HighScoresWindowTest, ShortNamesAreDrawnWhole)
{
    // A name that fits is not cut: it looks the same as without any clipping
    // room to its right, letter for letter.
    const QImage table = TableWith("Ann");
    const QImage empty = TableWith("");
    EXPECT_NE(table.copy(40, 21, 60, 16), empty.copy(40, 21, 60, 16));
    EXPECT_EQ(table.copy(100, 21, 228, 16), empty.copy(100, 21, 228, 16));
}

TEST_F(HighScoresWindowTest, EscapeLeavesItOpenAndTheCloseBoxClosesIt)
{
    window->show();
    scores->show();
    scores->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(scores.get()));
    QTest::keyClick(scores.get(), Qt::Key_Escape);
    EXPECT_TRUE(scores->isVisible());
    scores->close(); // what the close box does
    EXPECT_FALSE(scores->isVisible());
}

TEST_F(HighScoresWindowTest, OpensCentredOverTheMainWindowsFrameEveryTime)
{
    ShowAndWait(*window);
    for (const QPoint mainAt : {QPoint(40, 30), QPoint(300, 180), QPoint(120, 90)}) {
        window->move(mainAt);
        ShowAndWait(*scores);
        const QPoint want = window->frameGeometry().center();
        const QPoint got = scores->frameGeometry().center();
        EXPECT_LE((got - want).manhattanLength(), 1)
            << "main window at " << mainAt.x() << "," << mainAt.y() << ": centre " << got.x() << ","
            << got.y() << " instead of " << want.x() << "," << want.y();
        scores->hide();
    }
}

TEST_F(HighScoresWindowTest, MainWindowOpensWithItsFrameCentredOnTheScreen)
{
    ShowAndWait(*window);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_NE(window->frameGeometry(), window->geometry()) << "a frame to centre";
    const QPoint got = window->frameGeometry().center();
    EXPECT_LE((got - screen.center()).manhattanLength(), 1)
        << "frame centre " << got.x() << "," << got.y();
}
