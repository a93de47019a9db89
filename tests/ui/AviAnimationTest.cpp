// The progress animation widget: the frames of an AVI file in a loop, ticking
// only while shown.
#include "AviAnimation.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using brickvault::AviAnimation;

const QString kBar = QStringLiteral(BRICKVAULT_ASSET_DIR "/animation/bar2.avi");

} // namespace

TEST(AviAnimation, HiddenItKeepsNoTimerAndShownItGoesOnWhereTimeHasTakenIt)
{
    qint64 now = 1000;
    QWidget window;
    AviAnimation animation(&window);
    animation.SetClock([&] { return now; });
    ASSERT_TRUE(animation.Open(kBar));
    window.show();
    animation.Start();
    EXPECT_TRUE(animation.Ticking());
    ASSERT_TRUE(QTest::qWaitFor([&] { return animation.CurrentFrame() >= 2; }, 20000));

    window.hide();
    EXPECT_FALSE(animation.Ticking());
    EXPECT_TRUE(animation.Active());
    const int frame = animation.CurrentFrame();

    // 20 frames of 50 ms and part of the next pass while hidden.
    now += 20 * 50 + 30;
    window.show();
    EXPECT_TRUE(animation.Ticking());
    EXPECT_EQ(animation.CurrentFrame(), (frame + 20) % 34);
    // Further on than one pass round the loop.
    window.hide();
    now += 34 * 50 * 3 + 5 * 50;
    window.show();
    EXPECT_EQ(animation.CurrentFrame(), (frame + 25) % 34);

    // Started while hidden, it begins ticking once shown.
    animation.Stop();
    window.hide();
    animation.Start();
    EXPECT_TRUE(animation.Active());
    EXPECT_FALSE(animation.Ticking());
    window.show();
    EXPECT_TRUE(animation.Ticking());
    EXPECT_EQ(animation.CurrentFrame(), 0);
}

TEST(AviAnimation, PlaysInALoopAndRestsOnTheFirstFrame)
{
    QWidget window;
    AviAnimation animation(&window);
    animation.setGeometry(32, 32, 100, 10);
    window.show(); // a hidden animation does not tick
    ASSERT_TRUE(animation.Open(kBar));
    EXPECT_EQ(animation.size(), QSize(189, 15));
    EXPECT_EQ(animation.FrameCount(), 34);
    EXPECT_EQ(animation.FrameIntervalMs(), 50);
    EXPECT_FALSE(animation.Active());
    animation.Start();
    EXPECT_TRUE(animation.Active());
    EXPECT_TRUE(QTest::qWaitFor([&] { return animation.CurrentFrame() == 33; }, 20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return animation.CurrentFrame() == 0; }, 20000));
    animation.Stop();
    EXPECT_FALSE(animation.Active());
    EXPECT_EQ(animation.CurrentFrame(), 0);
}

TEST(AviAnimation, UnreadableFileLeavesItEmpty)
{
    AviAnimation animation;
    EXPECT_FALSE(animation.Open("/nonexistent/bar2.avi"));
    animation.Start();
    EXPECT_FALSE(animation.Active());
    EXPECT_EQ(animation.FrameCount(), 0);
}
