// The score service over a store in memory and a clock the test sets: page
// views within one second are answered from the page rendered first, and a
// stored score shows at once.
#include "ScoreService.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class MemoryStore : public ScoreStore {
public:
    bool AddUnlessRecent(const ScoreRecord& record, std::int64_t notBefore) override
    {
        for (const ScoreRecord& r : records)
            if (r.name == record.name && r.score == record.score && r.address == record.address
                && r.submittedAt >= notBefore)
                return false;
        records.append(record);
        return true;
    }
    QList<ScoreRecord> Best(std::int64_t since, int limit) override
    {
        ++reads;
        QList<ScoreRecord> best;
        for (const ScoreRecord& r : records)
            if (r.submittedAt >= since)
                best.append(r);
        std::stable_sort(best.begin(), best.end(),
                         [](const ScoreRecord& a, const ScoreRecord& b) { return a.score > b.score; });
        return best.mid(0, limit);
    }
    bool Healthy() override { return true; }

    QList<ScoreRecord> records;
    int reads = 0;
};

class ScoreServiceTest : public testing::Test {
protected:
    HttpResponse Get(const QByteArray& target)
    {
        HttpRequest request;
        request.method = "GET";
        request.target = target;
        request.version = "HTTP/1.0";
        return service_.Handle(request, QStringLiteral("192.0.2.1"));
    }
    static QByteArray Submission(const QByteArray& name, int score)
    {
        return "/php/score.php/?action=add&game=Brickvault&name=" + name + "&score=" + QByteArray::number(score);
    }

    MemoryStore store_;
    std::int64_t nowMs_ = 1'800'000'000'000;
    ScoreService service_{store_, 1000, [this] { return nowMs_; }};
};

TEST_F(ScoreServiceTest, PageViewsWithinOneSecondReadTheDatabaseOnce)
{
    const HttpResponse first = Get("/");
    ASSERT_EQ(first.status, 200);
    const int readsForOnePage = store_.reads;
    EXPECT_EQ(readsForOnePage, 3); // all time, last 7 days, today
    nowMs_ += 999;
    EXPECT_EQ(Get("/").body, first.body);
    EXPECT_EQ(Get("/").body, first.body);
    EXPECT_EQ(store_.reads, readsForOnePage);

    // The JSON document is rendered on its own, and kept the same way.
    const HttpResponse json = Get("/scores.json");
    EXPECT_EQ(json.contentType, "application/json");
    EXPECT_EQ(Get("/scores.json").body, json.body);
    EXPECT_EQ(store_.reads, 2 * readsForOnePage);

    // The next second reads again: the time windows have moved.
    nowMs_ += 1;
    Get("/");
    EXPECT_EQ(store_.reads, 3 * readsForOnePage);
}

TEST_F(ScoreServiceTest, AStoredScoreShowsAtOnce)
{
    EXPECT_FALSE(Get("/").body.contains("Ada"));
    EXPECT_FALSE(Get("/scores.json").body.contains("Ada"));
    ASSERT_EQ(Get(Submission("Ada", 4321)).body, "stored\n");
    EXPECT_TRUE(Get("/").body.contains("<td class=\"name\">Ada</td>"));
    EXPECT_TRUE(Get("/scores.json").body.contains("\"name\":\"Ada\""));

    // A repeat stores nothing, so the page is kept as it is.
    const int reads = store_.reads;
    ASSERT_EQ(Get(Submission("Ada", 4321)).body, "already stored\n");
    Get("/");
    EXPECT_EQ(store_.reads, reads);
}

} // namespace
