// The throttle of the database's warnings: grouped by key whatever the
// text, at most one line per key and second, and each count of lines left
// out told on a line of the same key.
#include "WarningThrottle.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

using namespace std::chrono_literals;

class FakeClock {
public:
    std::chrono::steady_clock::time_point now{std::chrono::hours(1)};
    WarningThrottle::Clock Clock()
    {
        return [this] { return now; };
    }
};

TEST(WarningThrottle, AFullDiskForThreeSecondsGivesALineASecondWhateverTheBatchSize)
{
    FakeClock clock;
    WarningThrottle throttle(1s, clock.Clock());
    QStringList lines;
    int failures = 0;
    // A failed transaction every 4 ms, each with another batch size in
    // its text.
    for (auto end = clock.now + 3s; clock.now < end; clock.now += 4ms) {
        ++failures;
        const QString text = QStringLiteral("storing %1 score(s) failed: database or disk is full").arg(failures % 500 + 1);
        if (const auto line = throttle.Add(QStringLiteral("storing/full"), text))
            lines.append(*line);
    }
    EXPECT_EQ(lines.size(), 3);
    lines += throttle.Flush();
    ASSERT_EQ(lines.size(), 4);
    // Each left-out failure is counted once, on a line of its kind.
    static const QRegularExpression more(QStringLiteral(R"(\(and (\d+) more like it since the last one shown\)$)"));
    static const QRegularExpression last(QStringLiteral(R"(\(the last of (\d+) like it since the last one shown\)$)"));
    EXPECT_FALSE(more.match(lines[0]).hasMatch());
    int accounted = 1;
    for (int i = 1; i < 3; ++i) {
        const auto m = more.match(lines[i]);
        ASSERT_TRUE(m.hasMatch()) << lines[i].toStdString();
        accounted += 1 + m.captured(1).toInt();
    }
    const auto m = last.match(lines[3]);
    ASSERT_TRUE(m.hasMatch()) << lines[3].toStdString();
    accounted += m.captured(1).toInt();
    EXPECT_EQ(accounted, failures);
}

TEST(WarningThrottle, ACountGoesWithItsOwnKindNeverWithAnotherLine)
{
    FakeClock clock;
    WarningThrottle throttle(1s, clock.Clock());
    EXPECT_EQ(throttle.Add("storing/full", "storing 3 score(s) failed: full"), "storing 3 score(s) failed: full");
    EXPECT_FALSE(throttle.Add("storing/full", "storing 4 score(s) failed: full"));
    EXPECT_FALSE(throttle.Add("storing/full", "storing 5 score(s) failed: full"));
    clock.now += 10ms;
    // Another kind is shown at once, with no count of the first.
    EXPECT_EQ(throttle.Add("lists/busy", "reading the lists failed: locked"), "reading the lists failed: locked");
    clock.now += 1s;
    EXPECT_EQ(throttle.Add("storing/full", "storing 1 score(s) failed: full"),
              "storing 1 score(s) failed: full (and 2 more like it since the last one shown)");
    EXPECT_EQ(throttle.Add("lists/busy", "reading the lists failed: locked"), "reading the lists failed: locked");
    EXPECT_TRUE(throttle.Flush().isEmpty());
    // After a flush the next failure is shown at once.
    EXPECT_EQ(throttle.Add("storing/full", "storing 2 score(s) failed: full"), "storing 2 score(s) failed: full");
}

} // namespace
