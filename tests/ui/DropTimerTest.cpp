// The drop timer: a precise period of 480 - 20 x level ms, started afresh by
// a lock that changes the level and left alone by one that does not.
#include "MainWindowFixture.h"

#include <QTimer>

using namespace brickvault;
using brickvault::testing::MainWindowFixture;

namespace {

class DropTimer : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        settings.soundOn = false; // the drop sound would hold up the lock
        game().StartGame();
        timer = &window->dropTimer();
    }

    // A horizontal bar resting on the floor of a well whose bottom row is
    // full but for the bar's four cells: the next step locks it and removes
    // that row.
    void BarAboutToCompleteTheBottomRow()
    {
        for (int x = 0; x < kWellWidth; ++x)
            for (int y = 0; y < kWellHeight; ++y)
                game().playField[x][y] = (y == kWellHeight - 1 && x >= 4) ? 3 : 0;
        game().curBlock = 1;
        game().curRotation = 0; // cells in frame row 1, columns 0 to 3
        game().blockX = 0;
        game().blockY = kWellHeight - 2;
    }

    // Lets a good part of the current period run out, so that a restarted
    // count is told apart from the running one.
    void WaitUntilLessThanHalfAPeriodRemains()
    {
        const int half = timer->interval() / 2;
        ASSERT_TRUE(QTest::qWaitFor([&] { return timer->remainingTime() < half - 20; }, 5000));
    }

    QTimer* timer = nullptr;
};

struct LevelCase {
    int lines;
    int period;
};

class DropTimerPeriod : public DropTimer, public ::testing::WithParamInterface<LevelCase> {};

} // namespace

TEST_F(DropTimer, IsAPreciseTimer)
{
    // A coarse timer would tick 460 ms and 440 ms alike, about every 450 ms.
    EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
    EXPECT_TRUE(timer->isActive());
}

TEST_P(DropTimerPeriod, FollowsTheLevel)
{
    game().lines = GetParam().lines;
    game().UpdateLevel();
    EXPECT_EQ(timer->interval(), GetParam().period);
    EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
    EXPECT_TRUE(timer->isActive());
}

INSTANTIATE_TEST_SUITE_P(Levels, DropTimerPeriod,
                         ::testing::Values(LevelCase{0, 460}, LevelCase{10, 440},
                                           LevelCase{50, 360}, LevelCase{60, 340},
                                           LevelCase{100, 260}, LevelCase{110, 240},
                                           LevelCase{199, 80}, LevelCase{250, 80}));

TEST_F(DropTimer, ALockThatRaisesTheLevelStartsOneFullNewPeriod)
{
    game().lines = 9;
    WaitUntilLessThanHalfAPeriodRemains();
    BarAboutToCompleteTheBottomRow();
    const int remainingBefore = timer->remainingTime();
    game().DropStep();
    const int remainingAfter = timer->remainingTime();

    ASSERT_EQ(game().lines, 10);
    ASSERT_EQ(game().level, 2);
    EXPECT_EQ(timer->interval(), 440);
    EXPECT_TRUE(timer->isActive());
    // The count started again at the lock: more is left than before it.
    EXPECT_GT(remainingAfter, remainingBefore);
    EXPECT_LE(remainingAfter, 440);
}

TEST_F(DropTimer, ALockThatKeepsTheLevelKeepsTheRhythm)
{
    game().lines = 3;
    WaitUntilLessThanHalfAPeriodRemains();
    BarAboutToCompleteTheBottomRow();
    const int remainingBefore = timer->remainingTime();
    game().DropStep();
    const int remainingAfter = timer->remainingTime();

    ASSERT_EQ(game().lines, 4);
    ASSERT_EQ(game().level, 1);
    EXPECT_EQ(timer->interval(), 460);
    EXPECT_LE(remainingAfter, remainingBefore) << "the running count goes on";
}
