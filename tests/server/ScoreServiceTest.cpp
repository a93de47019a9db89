// The score service and its database worker over a store in memory that
// the test can hold still or make fail: the loop answers the page and the
// health check while the store is busy, submissions waiting together share
// one transaction, a failed transaction fails its submissions and the
// health check, the health check writes of its own and comes back without
// a submission, failures are logged by kind rather than by text, and a
// submission that waits too long is refused and never stored.
#include "BatchDecision.h"
#include "ClientAddress.h"
#include "ScoreService.h"

#include "support/LogCapture.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>

using namespace brickvault::server;

namespace {

// What the test and the worker thread share.
struct MemoryDatabase {
    std::mutex mutex;
    std::condition_variable changed;
    QList<ScoreRecord> records;
    QList<int> batchSizes;
    QHash<QString, std::map<std::int64_t, int>> counted; // submissions per client and second
    int reads = 0;
    int probes = 0;
    bool held = false;     // AddAll waits while set
    bool holding = false;  // a transaction is waiting on held
    QString failure;       // AddAll and ProbeWrite throw with this text when set

    void Hold(bool on)
    {
        {
            const std::lock_guard lock(mutex);
            held = on;
        }
        changed.notify_all();
    }
};

class MemoryStore : public ScoreStore {
public:
    explicit MemoryStore(MemoryDatabase& db) : db_(db) {}

    QList<StoreOutcome> AddAll(const QList<ScoreRecord>& batch, const StoreRules& rules) override
    {
        std::unique_lock lock(db_.mutex);
        db_.holding = true;
        db_.changed.notify_all();
        db_.changed.wait(lock, [this] { return !db_.held; });
        db_.holding = false;
        if (!db_.failure.isEmpty())
            throw DatabaseError(db_.failure.toStdString());
        db_.batchSizes.append(int(batch.size()));
        // The same rules as the real store, over what is in memory.
        BatchFacts facts;
        QStringList clients;
        for (const ScoreRecord& record : batch) {
            const QString client = AddressGroup(QHostAddress(record.address));
            clients.append(client);
            std::optional<std::int64_t> newest;
            for (const ScoreRecord& r : db_.records)
                if (r.name == record.name && r.score == record.score
                    && AddressGroup(QHostAddress(r.address)) == client)
                    newest = std::max(newest.value_or(r.submittedAt), r.submittedAt);
            facts.newestRepeat.append(newest);
        }
        facts.counted = db_.counted;
        const BatchPlan plan = DecideBatch(batch, clients, facts, rules);
        for (qsizetype i = 0; i < batch.size(); ++i)
            if (plan.outcomes[i] == StoreOutcome::Stored)
                db_.records.append(batch[i]);
        for (const auto& [key, count] : plan.newCounts)
            db_.counted[key.first][key.second] += count;
        return plan.outcomes;
    }
    QList<ScoreRecord> Best(std::int64_t since, int limit) override
    {
        const std::lock_guard lock(db_.mutex);
        ++db_.reads;
        QList<ScoreRecord> best;
        for (const ScoreRecord& r : db_.records)
            if (r.submittedAt >= since)
                best.append(r);
        std::stable_sort(best.begin(), best.end(),
                         [](const ScoreRecord& a, const ScoreRecord& b) { return a.score > b.score; });
        return best.mid(0, limit);
    }
    void ProbeWrite() override
    {
        const std::lock_guard lock(db_.mutex);
        ++db_.probes;
        if (!db_.failure.isEmpty())
            throw DatabaseError(db_.failure.toStdString());
    }

private:
    MemoryDatabase& db_;
};

std::int64_t Now() { return QDateTime::currentMSecsSinceEpoch(); }

class ScoreServiceTest : public testing::Test {
protected:
    void SetUp() override { Start({}); }

    // The service's own limit and the database's count are both far above
    // what the tests send, unless a test sets limits.maxPerMinute.
    void Start(DatabaseWorkerLimits limits)
    {
        if (limits.maxPerMinute == DatabaseWorkerLimits{}.maxPerMinute)
            limits.maxPerMinute = 1000000;
        service_.reset();
        worker_.reset();
        worker_ = std::make_unique<DatabaseWorker>(
            [this] { return std::make_unique<MemoryStore>(db_); }, limits, Now);
        worker_->Start();
        service_ = std::make_unique<ScoreService>(*worker_, 1000000, Now);
    }

    void TearDown() override
    {
        db_.Hold(false);
        service_.reset();
        worker_.reset();
    }

    // Sends a request; the answer, once it has come.
    std::shared_ptr<std::optional<HttpResponse>> Send(const QByteArray& target)
    {
        HttpRequest request;
        request.method = "GET";
        request.target = target;
        request.version = "HTTP/1.0";
        auto answer = std::make_shared<std::optional<HttpResponse>>();
        service_->Handle(request, QStringLiteral("192.0.2.1"), [answer](const HttpResponse& response) {
            EXPECT_FALSE(answer->has_value()) << "answered twice";
            *answer = response;
        });
        return answer;
    }
    // Sends a request that must be answered at once.
    HttpResponse AtOnce(const QByteArray& target)
    {
        const auto answer = Send(target);
        EXPECT_TRUE(answer->has_value()) << target.constData() << " was not answered at once";
        return answer->value_or(HttpResponse{});
    }
    // Sends a request and waits for its answer.
    HttpResponse Get(const QByteArray& target)
    {
        const auto answer = Send(target);
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer->has_value(); }, 10000)) << target.constData();
        return answer->value_or(HttpResponse{});
    }
    static QByteArray Submission(const QByteArray& name, int score)
    {
        return "/php/score.php/?action=add&game=Brickvault&name=" + name + "&score=" + QByteArray::number(score);
    }
    void WaitUntilHolding()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] {
            const std::lock_guard lock(db_.mutex);
            return db_.holding;
        }, 10000));
    }

    void Fail(const QString& failure)
    {
        const std::lock_guard lock(db_.mutex);
        db_.failure = failure;
    }

    MemoryDatabase db_;
    std::unique_ptr<DatabaseWorker> worker_;
    std::unique_ptr<ScoreService> service_;
};

TEST_F(ScoreServiceTest, AStoredScoreShowsOnceTheListsAreReadAgainAtMostOnceASecond)
{
    EXPECT_FALSE(AtOnce("/").body.contains("Ada"));
    ASSERT_EQ(Get(Submission("Ada", 4321)).body, "stored\n");
    // The page and the JSON document show it from the next reading on.
    EXPECT_TRUE(QTest::qWaitFor([this] { return AtOnce("/").body.contains("<td class=\"name\"><span>Ada</span></td>"); }, 5000));
    EXPECT_TRUE(AtOnce("/scores.json").body.contains("\"name\":\"Ada\""));

    // A stream of scores and page views: the lists are read (three
    // queries) at most once a second however many there are.
    const int readsBefore = [this] {
        const std::lock_guard lock(db_.mutex);
        return db_.reads;
    }();
    QElapsedTimer elapsed;
    elapsed.start();
    int score = 0;
    while (elapsed.elapsed() < 1500) {
        EXPECT_EQ(Get(Submission("Stream", ++score)).body, "stored\n");
        EXPECT_EQ(AtOnce("/").status, 200);
    }
    const std::lock_guard lock(db_.mutex);
    EXPECT_GT(score, 20);
    EXPECT_LE(db_.reads - readsBefore, 3 * int(elapsed.elapsed() / 1000 + 2));
}

TEST_F(ScoreServiceTest, SubmissionsWaitingTogetherShareOneTransactionAndItsDuplicateCheck)
{
    db_.Hold(true);
    const auto first = Send(Submission("First", 1));
    WaitUntilHolding();
    // The loop answers at once while the database is busy.
    EXPECT_EQ(AtOnce("/").status, 200);
    EXPECT_EQ(AtOnce("/scores.json").status, 200);
    EXPECT_EQ(AtOnce("/healthz").status, 200);
    const auto bob = Send(Submission("Bob", 5));
    const auto again = Send(Submission("Bob", 5));
    const auto other = Send(Submission("Bob", 6));
    EXPECT_FALSE(bob->has_value());
    db_.Hold(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->has_value(); }, 10000));
    EXPECT_EQ(first->value().body, "stored\n");
    EXPECT_EQ(bob->value().body, "stored\n");
    EXPECT_EQ(again->value().body, "already stored\n");
    EXPECT_EQ(other->value().body, "stored\n");
    const std::lock_guard lock(db_.mutex);
    EXPECT_EQ(db_.batchSizes, (QList<int>{1, 3}));
    EXPECT_EQ(db_.records.size(), 3);
}

TEST_F(ScoreServiceTest, AFailedTransactionFailsItsSubmissionsAndTheHealthCheckUntilOneSucceeds)
{
    EXPECT_EQ(AtOnce("/healthz").status, 200);
    {
        const std::lock_guard lock(db_.mutex);
        db_.failure = QStringLiteral("database or disk is full");
    }
    const HttpResponse failed = Get(Submission("Lost", 1));
    EXPECT_EQ(failed.status, 503);
    EXPECT_EQ(AtOnce("/healthz").status, 503);
    {
        const std::lock_guard lock(db_.mutex);
        db_.failure.clear();
    }
    EXPECT_EQ(Get(Submission("Kept", 2)).body, "stored\n");
    EXPECT_EQ(AtOnce("/healthz").status, 200);
    const std::lock_guard lock(db_.mutex);
    ASSERT_EQ(db_.records.size(), 1);
    EXPECT_EQ(db_.records[0].name, "Kept");
}

TEST_F(ScoreServiceTest, ASubmissionWaitingTooLongIsRefusedAndNeverStoredAndAFullQueueRefusesAtOnce)
{
    DatabaseWorkerLimits limits;
    limits.maxWaitMs = 300;
    limits.maxWaiting = 1;
    Start(limits);
    db_.Hold(true);
    const auto taken = Send(Submission("Taken", 1));
    WaitUntilHolding();
    QElapsedTimer elapsed;
    elapsed.start();
    const auto waiting = Send(Submission("Waiting", 2));
    // The queue holds one: the next is refused without waiting.
    EXPECT_EQ(AtOnce(Submission("Third", 3)).status, 503);
    ASSERT_TRUE(QTest::qWaitFor([&] { return waiting->has_value(); }, 10000));
    EXPECT_GE(elapsed.elapsed(), 300);
    EXPECT_EQ(waiting->value().status, 503);
    EXPECT_FALSE(taken->has_value());
    db_.Hold(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return taken->has_value(); }, 10000));
    EXPECT_EQ(taken->value().body, "stored\n");
    const std::lock_guard lock(db_.mutex);
    ASSERT_EQ(db_.records.size(), 1);
    EXPECT_EQ(db_.records[0].name, "Taken");
}

TEST_F(ScoreServiceTest, TheHealthCheckWritesAndComesBackWithoutASubmission)
{
    EXPECT_EQ(AtOnce("/healthz").status, 200);
    Fail(QStringLiteral("database or disk is full"));
    EXPECT_EQ(Get(Submission("Lost", 1)).status, 503);
    EXPECT_EQ(AtOnce("/healthz").status, 503);
    Fail(QString());
    // No submission comes; the health check's own write finds the
    // database writable again.
    EXPECT_TRUE(QTest::qWaitFor([this] { return AtOnce("/healthz").status == 200; }, 5000));
    const std::lock_guard lock(db_.mutex);
    EXPECT_GE(db_.probes, 1);
    EXPECT_TRUE(db_.records.isEmpty());
}

TEST_F(ScoreServiceTest, TheHealthCheckFindsADatabaseThatCannotWriteBeforeAnySubmissionDoes)
{
    Fail(QStringLiteral("database or disk is full"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return AtOnce("/healthz").status == 503; }, 5000));
}

TEST_F(ScoreServiceTest, TheHealthCheckWritesAtMostOnceASecond)
{
    QElapsedTimer elapsed;
    elapsed.start();
    int checks = 0;
    while (elapsed.elapsed() < 1500) {
        EXPECT_EQ(AtOnce("/healthz").status, 200);
        ++checks;
        QTest::qWait(5);
    }
    const std::lock_guard lock(db_.mutex);
    EXPECT_GT(checks, 20);
    EXPECT_GE(db_.probes, 1);
    EXPECT_LE(db_.probes, 2);
}

// The warnings of the server's category, without their prefix.
QStringList ServerWarnings(const brickvault::testing::LogCapture& log)
{
    static const QString kPrefix = QStringLiteral("brickvault.server.warning: ");
    QStringList lines;
    for (const QString& line : log.lines())
        if (line.startsWith(kPrefix))
            lines.append(line.mid(kPrefix.size()));
    return lines;
}

TEST_F(ScoreServiceTest, FailuresAreLoggedByKindNotByTextWithTheRepeatsCountedAgainstTheirOwnKind)
{
    // The worker thread logs; this thread reads only once it is done.
    const brickvault::testing::LogCapture log;
    Fail(QStringLiteral("database or disk is full"));
    // Failing transactions of 1, 2 and 3 submissions, each after one of 1
    // that holds the queue: texts that differ only in the batch size.
    int sent = 0;
    int failedTransactions = 0;
    for (const int batch : {1, 2, 3}) {
        db_.Hold(true);
        std::vector<std::shared_ptr<std::optional<HttpResponse>>> answers;
        answers.push_back(Send(Submission("Full", ++sent)));
        WaitUntilHolding();
        for (int i = 0; i < batch; ++i)
            answers.push_back(Send(Submission("Full", ++sent)));
        db_.Hold(false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return answers.back()->has_value(); }, 10000));
        failedTransactions += 2;
    }
    Fail(QString());
    EXPECT_EQ(Get(Submission("Kept", 1)).body, "stored\n");

    const QStringList lines = ServerWarnings(log);
    // Every failed transaction is accounted for, on lines of its own kind.
    static const QRegularExpression more(QStringLiteral(R"(\(and (\d+) more like it)"));
    static const QRegularExpression last(QStringLiteral(R"(\(the last of (\d+) like it)"));
    int accounted = 0;
    for (const QString& line : lines) {
        ASSERT_TRUE(line.contains("database or disk is full")) << line.toStdString();
        if (const auto m = last.match(line); m.hasMatch())
            accounted += m.captured(1).toInt();
        else if (const auto n = more.match(line); n.hasMatch())
            accounted += 1 + n.captured(1).toInt();
        else
            accounted += 1;
    }
    EXPECT_EQ(accounted, failedTransactions) << lines.join('\n').toStdString();
    // Within a second: the first line, and one that counts the rest once
    // the database works again.
    EXPECT_LE(lines.size(), 2) << lines.join('\n').toStdString();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().startsWith("storing 1 score(s) failed: database or disk is full"));
}

struct RouteCase {
    const char* method;
    const char* target;
    int status;
    const char* allow; // the Allow header of a 405, else empty
};

TEST_F(ScoreServiceTest, AnswersEachPathAndMethodFromOneTable)
{
    const RouteCase cases[] = {
        {"GET", "/", 200, ""},
        {"HEAD", "/", 200, ""},
        {"GET", "/scores.json", 200, ""},
        {"HEAD", "/scores.json", 200, ""},
        {"GET", "/healthz", 200, ""},
        {"HEAD", "/healthz", 200, ""},
        {"GET", "/php/score.php/?action=add&game=Brickvault&name=Route&score=1", 200, ""},
        {"GET", "/php/score.php?action=add&game=Brickvault&name=Route&score=2", 200, ""},
        {"HEAD", "/php/score.php/?action=add&game=Brickvault&name=Route&score=3", 405, "GET"},
        {"POST", "/php/score.php/", 405, "GET"},
        {"POST", "/", 405, "GET, HEAD"},
        {"DELETE", "/healthz", 405, "GET, HEAD"},
        {"GET", "/other", 404, ""},
        {"HEAD", "/other", 404, ""},
        {"POST", "/other", 405, "GET, HEAD"},
        {"GET", "/scores.json/", 404, ""},
        {"GET", "http://host:8080/healthz", 200, ""},
        {"GET", "ftp://host/healthz", 400, ""},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.target);
        HttpRequest request;
        request.method = c.method;
        request.target = c.target;
        request.version = "HTTP/1.0";
        std::optional<HttpResponse> answer;
        service_->Handle(request, QStringLiteral("192.0.2.9"), [&answer](const HttpResponse& r) { answer = r; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 10000));
        EXPECT_EQ(answer->status, c.status);
        QByteArray allow;
        for (const auto& [name, value] : answer->headers)
            if (name == "Allow")
                allow = value;
        EXPECT_EQ(allow, QByteArray(c.allow));
    }
}

} // namespace
