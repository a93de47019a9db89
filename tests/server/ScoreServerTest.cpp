// The real brickvault-scores program over loopback sockets, once with an
// SQLite file in a temporary folder and once with a PostgreSQL 15 cluster
// that the test starts itself: the same submissions must end in the same
// lists on both.
#include "ScoreServerFixture.h"

#include "ScratchMount.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

namespace {

struct SubmissionCase {
    const char* label;
    QByteArray request;   // empty: built from the game's own code below
    int status;
};

TEST_P(ScoreServer, StoresWhatTheGameSendsAndRefusesEverythingElse)
{
    ScoresProcess server;
    ASSERT_TRUE(StartServer(server, {"--rate-limit", "1000"}, NewDatabase()));
    const quint16 port = server.port();

    const QList<SubmissionCase> cases = {
        {"direct, from the game's code", GameRequest(port, "Top Player", 1234, false), 200},
        {"through a proxy, absolute-form", GameRequest(port, "Proxy Player", 777, true), 200},
        {"Windows-1252 name", GameRequest(port, QStringLiteral("J\u00F6rg \u20AC"), 500, false), 200},
        {"reserved characters", GameRequest(port, "A&B=C?D+E%", 42, false), 200},
        {"markup in a name", GameRequest(port, "<script>alert(1)", 31, false), 200},
        {"closing markup", GameRequest(port, "</td></table><b>x", 30, false), 200},
        {"score 0", GameRequest(port, "Zero", 0, false), 200},
        {"highest score", GameRequest(port, "Max", 2147483647, false), 200},
        {"same again: stored once", GameRequest(port, "Top Player", 1234, false), 200},
        {"same again through the proxy", GameRequest(port, "Top Player", 1234, true), 200},
        {"same name, other score", GameRequest(port, "Top Player", 1235, false), 200},
        {"name too long", GameRequest(port, "<script>alert(1)</script>", 5, false), 400},
        {"negative score", GameRequest(port, "Neg", -42, false), 400},
        {"other action", "GET /php/score.php/?action=del&game=Brickvault&name=X&score=1 HTTP/1.0\r\n\r\n", 400},
        {"other game", "GET /php/score.php/?action=add&game=Other&name=X&score=1 HTTP/1.0\r\n\r\n", 400},
        {"missing score", "GET /php/score.php/?action=add&game=Brickvault&name=X HTTP/1.0\r\n\r\n", 400},
        {"repeated name", "GET " + Query("X&name=Y", "1") + " HTTP/1.0\r\n\r\n", 400},
        {"score not a number", "GET " + Query("X", "12a") + " HTTP/1.0\r\n\r\n", 400},
        {"score too big", "GET " + Query("X", "2147483648") + " HTTP/1.0\r\n\r\n", 400},
        {"empty name", "GET " + Query("", "1") + " HTTP/1.0\r\n\r\n", 400},
        {"bad percent-encoding", "GET " + Query("%G1", "1") + " HTTP/1.0\r\n\r\n", 400},
        {"no query", "GET /php/score.php/ HTTP/1.0\r\n\r\n", 400},
        {"https absolute-form", "GET https://h/php/score.php/?action=add HTTP/1.0\r\n\r\n", 400},
        {"POST", "POST " + Query("X", "1") + " HTTP/1.0\r\nContent-Length: 0\r\n\r\n", 405},
        {"unknown path", "GET /php/other.php/?action=add HTTP/1.0\r\n\r\n", 404},
        {"HTTP/2.0", "GET " + Query("X", "1") + " HTTP/2.0\r\n\r\n", 505},
        {"head over 8 KiB", "GET " + Query("X", "1") + " HTTP/1.0\r\nX-Long: " + QByteArray(8200, 'a') + "\r\n\r\n", 431},
        {"request line over 8 KiB", "GET " + Query(QByteArray(8200, 'a').constData(), "1") + " HTTP/1.0\r\n\r\n", 431},
    };
    for (const SubmissionCase& c : cases) {
        SCOPED_TRACE(c.label);
        const RawAnswer answer = Exchange(port, c.request);
        EXPECT_EQ(answer.status, c.status) << answer.head.toStdString();
        EXPECT_TRUE(answer.closedByServer);
        EXPECT_TRUE(answer.head.contains("Content-Type: text/plain"));
    }

    const QList<Row> expected = {
        {"Max", 2147483647}, {"Top Player", 1235}, {"Top Player", 1234}, {"Proxy Player", 777},
        {QStringLiteral("J\u00F6rg \u20AC"), 500}, {"A&B=C?D+E%", 42}, {"<script>alert(1)", 31},
        {"</td></table><b>x", 30}, {"Zero", 0}};
    const QJsonObject lists = ListsWith(port, expected.size());
    EXPECT_EQ(ListOf(lists, "allTime"), expected);
    EXPECT_EQ(ListOf(lists, "last7Days"), expected);
    EXPECT_EQ(ListOf(lists, "today"), expected);
    EXPECT_EQ(lists.value("allTime").toArray().first()[QLatin1String("rank")].toInt(), 1);

    const RawAnswer page = Get(port, "/");
    EXPECT_EQ(page.status, 200);
    EXPECT_TRUE(page.head.contains("Content-Type: text/html; charset=utf-8"));
    EXPECT_TRUE(page.body.contains("&lt;script&gt;alert(1)"));
    EXPECT_TRUE(page.body.contains("&lt;/td&gt;&lt;/table&gt;&lt;b&gt;x"));
    EXPECT_TRUE(page.body.contains("A&amp;B=C?D+E%"));
    EXPECT_TRUE(page.body.contains(QStringLiteral("J\u00F6rg \u20AC").toUtf8()));
    EXPECT_FALSE(page.body.contains("<script"));
    EXPECT_FALSE(page.body.contains("<b>"));
    EXPECT_EQ(page.body.count("<tr><td class=\"rank\">"), 3 * expected.size());
    EXPECT_TRUE(page.body.contains("no authentication"));

    const RawAnswer health = Get(port, "/healthz");
    EXPECT_EQ(health.status, 200);
    EXPECT_EQ(health.body, "ok\n");

    // One log line per request, in the Common Log Format.
    EXPECT_TRUE(server.LogContains("\"GET /healthz HTTP/1.0\" 200 3 ok\n"));
    EXPECT_TRUE(server.LogContains("127.0.0.1 - - ["));
    EXPECT_TRUE(server.LogContains(
        "] \"GET /php/score.php/?action=add&game=Brickvault&name=Top%20Player&score=1234 HTTP/1.0\" 200 7 stored "
        "name=\"Top Player\"\n"));
    EXPECT_EQ(server.Stop(SIGTERM), 0);
}

TEST_P(ScoreServer, TheGamesOwnClientSubmits)
{
    ScoresProcess server;
    ASSERT_TRUE(StartServer(server, {}, NewDatabase()));
    HttpClient client;
    client.timeout = 15000;
    const QString address = ComposeScoreRequestUrl(
        QStringLiteral("http://127.0.0.1:%1/php/score.php/").arg(server.port()),
        QStringLiteral("Client Player"), 4321);
    ASSERT_NO_THROW(client.Get(address));
    EXPECT_EQ(ListOf(ListsWith(server.port(), 1), "allTime"), (QList<Row>{{"Client Player", 4321}}));
}

TEST_P(ScoreServer, RefusesSubmissionsBeyondTheRateLimit)
{
    ScoresProcess server;
    ASSERT_TRUE(StartServer(server, {"--rate-limit", "3"}, NewDatabase()));
    for (int score = 1; score <= 3; ++score)
        EXPECT_EQ(Exchange(server.port(), GameRequest(server.port(), "P", score, false)).status, 200);
    const RawAnswer refused = Exchange(server.port(), GameRequest(server.port(), "P", 4, false));
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(ListOf(ListsWith(server.port(), 3), "allTime"), (QList<Row>{{"P", 3}, {"P", 2}, {"P", 1}}));
}

TEST_P(ScoreServer, ClosesConnectionsThatTakeTooLong)
{
    ScoresProcess server;
    ASSERT_TRUE(StartServer(server, {"--request-timeout-ms", "300"}, NewDatabase()));
    // Half a request, then nothing: closed without an answer.
    const RawAnswer partial = Exchange(server.port(), "GET /healthz HTTP/1.0\r\nHost: x\r\n", 10000);
    EXPECT_TRUE(partial.closedByServer);
    EXPECT_EQ(partial.status, 0);
    const RawAnswer silent = Exchange(server.port(), QByteArray(), 10000);
    EXPECT_TRUE(silent.closedByServer);
    EXPECT_EQ(silent.status, 0);
    EXPECT_TRUE(server.LogContains("\"GET /healthz HTTP/1.0\" 408 - timeout\n"));
    // The server goes on serving.
    EXPECT_EQ(Get(server.port(), "/healthz").status, 200);
}

TEST_P(ScoreServer, AnswersAnOversizedHeadWhileTheClientGoesOnSending)
{
    ScoresProcess server;
    ASSERT_TRUE(StartServer(server, {}, NewDatabase()));
    // The server refuses after 8 KiB; the bytes that still arrive must not
    // reset the connection before the client has its answer.
    const RawAnswer answer = Exchange(
        server.port(), "GET / HTTP/1.0\r\nX-Long: " + QByteArray(4 * 1024 * 1024, 'a') + "\r\n\r\n");
    EXPECT_EQ(answer.status, 431);
    EXPECT_EQ(answer.body, "request head too large\n");
    EXPECT_TRUE(answer.closedByServer);
}

TEST_P(ScoreServer, AnswersBusyBeyondTheBoundOfOneClientUntilItClosesAConnection)
{
    ScoresProcess server;
    ASSERT_TRUE(StartServer(server, {"--max-connections-per-client", "2"}, NewDatabase()));
    auto idle1 = std::make_unique<QTcpSocket>();
    auto idle2 = std::make_unique<QTcpSocket>();
    for (QTcpSocket* idle : {idle1.get(), idle2.get()}) {
        idle->connectToHost(QStringLiteral("127.0.0.1"), server.port());
        ASSERT_TRUE(idle->waitForConnected(10000));
    }
    EXPECT_EQ(Get(server.port(), "/healthz").status, 503);
    idle1.reset();
    // The next connection finds the closed one gone, whether or not the
    // server had seen the close before.
    EXPECT_EQ(Get(server.port(), "/healthz").status, 200);
}

TEST_P(ScoreServer, KeepsScoresAcrossARestartAndStopsOnBothSignals)
{
    const QString database = NewDatabase();
    {
        ScoresProcess server;
        ASSERT_TRUE(StartServer(server, {}, database));
        EXPECT_EQ(Exchange(server.port(), GameRequest(server.port(), "Kept", 99, false)).status, 200);
        EXPECT_EQ(server.Stop(SIGINT), 0);
        EXPECT_TRUE(server.log().endsWith("brickvault-scores: stopped\n"));
    }
    ScoresProcess again;
    ASSERT_TRUE(StartServer(again, {}, database));
    EXPECT_EQ(ListOf(Lists(again.port()), "allTime"), (QList<Row>{{"Kept", 99}}));
    // The same submission within ten minutes is still a duplicate.
    EXPECT_EQ(Exchange(again.port(), GameRequest(again.port(), "Kept", 99, false)).body, "already stored\n");
    EXPECT_EQ(again.Stop(SIGTERM), 0);
}

TEST_P(ScoreServer, AnswersReadsAtOnceWhileTheTableIsLockedAndRefusesSubmissionsInBoundedTime)
{
    ScoresProcess server;
    ASSERT_TRUE(StartServer(server, {"--rate-limit", "1000"}, NewDatabase()));
    const quint16 port = server.port();
    ASSERT_EQ(Exchange(port, GameRequest(port, "Before", 1, false)).body, "stored\n");

    // Another writer holds the table for as long as the test wants.
    const auto side = Side();
    if (GetParam() == Backend::Sqlite) {
        ASSERT_EQ(side->Run(QStringLiteral("BEGIN IMMEDIATE")), QString());
    } else {
        ASSERT_EQ(side->Run(QStringLiteral("BEGIN")), QString());
        ASSERT_EQ(side->Run(QStringLiteral("LOCK TABLE scores")), QString());
    }

    QTcpSocket submission;
    submission.connectToHost(QStringLiteral("127.0.0.1"), port);
    ASSERT_TRUE(submission.waitForConnected(10000));
    submission.write(GameRequest(port, "During", 2, false));
    submission.flush();
    QElapsedTimer sinceSubmission;
    sinceSubmission.start();

    // While the submission waits for the lock, the health check, the page
    // and the JSON document answer at once, again and again.
    QByteArray submissionAnswer;
    int rounds = 0;
    while (submission.state() == QAbstractSocket::ConnectedState && sinceSubmission.elapsed() < 15000) {
        for (const char* target : {"/healthz", "/", "/scores.json"}) {
            QElapsedTimer took;
            took.start();
            const RawAnswer read = Get(port, target);
            EXPECT_LT(took.elapsed(), 500) << target;
            EXPECT_NE(read.status, 0) << target;
        }
        ++rounds;
        submission.waitForReadyRead(10);
        submissionAnswer += submission.readAll();
    }
    submissionAnswer += submission.readAll();
    const qint64 answeredAfter = sinceSubmission.elapsed();
    EXPECT_GE(rounds, 2);
    EXPECT_TRUE(submissionAnswer.startsWith("HTTP/1.1 503 ")) << submissionAnswer.toStdString();
    EXPECT_GE(answeredAfter, 500);
    EXPECT_LE(answeredAfter, 4000);

    // Once the lock goes, scores are stored again and the health check
    // says so.
    ASSERT_EQ(side->Run(QStringLiteral("ROLLBACK")), QString());
    EXPECT_EQ(Exchange(port, GameRequest(port, "After", 3, false)).body, "stored\n");
    int health = 0;
    for (QDeadlineTimer deadline(10000); health != 200 && !deadline.hasExpired();) {
        health = Get(port, "/healthz").status;
        if (health != 200)
            QTest::qWait(50);
    }
    EXPECT_EQ(health, 200);
    EXPECT_EQ(ListOf(ListsWith(port, 2), "allTime"), (QList<Row>{{"After", 3}, {"Before", 1}}));
}

TEST_P(ScoreServer, ExplainsFailedWritesInItsLogAndOnTheHealthCheck)
{
    ScoresProcess server;
    ASSERT_TRUE(StartServer(server, {"--rate-limit", "1000"}, NewDatabase()));
    const quint16 port = server.port();
    const auto side = Side();
    // The database refuses every new row, with a text of its own.
    const bool sqlite = GetParam() == Backend::Sqlite;
    ASSERT_EQ(side->Run(sqlite ? QStringLiteral("CREATE TRIGGER refused BEFORE INSERT ON scores "
                                                "BEGIN SELECT RAISE(ABORT, 'rows_refused_by_the_test'); END")
                               : QStringLiteral("ALTER TABLE scores ADD CONSTRAINT rows_refused_by_the_test "
                                                "CHECK (score < 0) NOT VALID")),
              QString());
    EXPECT_EQ(Exchange(port, GameRequest(port, "Refused", 1, false)).status, 503);
    EXPECT_TRUE(server.LogContains("brickvault.server: "));
    EXPECT_TRUE(server.LogContains("rows_refused_by_the_test"));
    EXPECT_EQ(Get(port, "/healthz").status, 503);

    ASSERT_EQ(side->Run(sqlite ? QStringLiteral("DROP TRIGGER refused")
                               : QStringLiteral("ALTER TABLE scores DROP CONSTRAINT rows_refused_by_the_test")),
              QString());
    EXPECT_EQ(Exchange(port, GameRequest(port, "Stored", 2, false)).body, "stored\n");
    EXPECT_EQ(Get(port, "/healthz").status, 200);
}

TEST_P(ScoreServer, TheHealthCheckComesBackByItselfOnceTheDatabaseCanWriteAgain)
{
    ScoresProcess server;
    ASSERT_TRUE(StartServer(server, {"--rate-limit", "1000"}, NewDatabase()));
    const quint16 port = server.port();
    ASSERT_EQ(HealthBecomes(port, 200), 200);
    // Another writer holds the database: submissions and the health
    // check's own write fail.
    const auto side = Side();
    if (GetParam() == Backend::Sqlite) {
        ASSERT_EQ(side->Run(QStringLiteral("BEGIN IMMEDIATE")), QString());
    } else {
        ASSERT_EQ(side->Run(QStringLiteral("BEGIN")), QString());
        ASSERT_EQ(side->Run(QStringLiteral("LOCK TABLE scores, health_probe")), QString());
    }
    EXPECT_EQ(Exchange(port, GameRequest(port, "Held", 1, false)).status, 503);
    EXPECT_EQ(HealthBecomes(port, 503), 503);
    ASSERT_EQ(side->Run(QStringLiteral("ROLLBACK")), QString());
    // No submission comes, and the health check says 200 again.
    EXPECT_EQ(HealthBecomes(port, 200), 200);
    EXPECT_TRUE(ListOf(Lists(port), "allTime").isEmpty());
}

TEST_P(ScoreServer, CommitsReachTheDiskWhateverTheDatabaseDefault)
{
    const QString database = NewDatabase();
    if (GetParam() == Backend::Postgresql) {
        // A database whose sessions would not wait for the disk.
        const auto side = Side();
        ASSERT_EQ(side->Run(QStringLiteral("ALTER DATABASE %1 SET synchronous_commit = off").arg(sideTarget_)),
                  QString());
    }
    ScoresProcess server;
    ASSERT_TRUE(StartServer(server, {}, database));
    // The server reports its own session's setting, read back from it.
    EXPECT_TRUE(server.LogContains(GetParam() == Backend::Sqlite ? "(synchronous=FULL)\n"
                                                                 : "(synchronous_commit=on)\n"))
        << server.log().toStdString();
}

// Only a database server can go away under the score server.
TEST_P(ScoreServer, BringsASchemaOfTheFirstVersionUpToDateAndKeepsItsRows)
{
    const QString database = NewDatabase();
    ASSERT_TRUE(QDir().mkpath(dir_.filePath(QStringLiteral("db"))));
    const bool postgresql = GetParam() == Backend::Postgresql;
    {
        // The schema as the first version of the server made it.
        auto side = Side();
        for (const QString& sql :
             {postgresql ? QStringLiteral("CREATE TABLE scores (id BIGSERIAL PRIMARY KEY, name TEXT NOT NULL, "
                                          "score INTEGER NOT NULL, submitted_at BIGINT NOT NULL, address TEXT NOT NULL)")
                         : QStringLiteral("CREATE TABLE scores (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, "
                                          "score INTEGER NOT NULL, submitted_at BIGINT NOT NULL, address TEXT NOT NULL)"),
              QStringLiteral("CREATE INDEX scores_by_score ON scores (score DESC, submitted_at)"),
              QStringLiteral("CREATE INDEX scores_by_time ON scores (submitted_at)"),
              QStringLiteral("CREATE INDEX scores_by_address ON scores (address, submitted_at)"),
              QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL)"),
              QStringLiteral("INSERT INTO schema_version (version) VALUES (1)"),
              QStringLiteral("INSERT INTO scores (name, score, submitted_at, address) "
                             "VALUES ('Early', 77, 1700000000, '10.0.0.1')"),
              QStringLiteral("INSERT INTO scores (name, score, submitted_at, address) "
                             "VALUES ('Early6', 66, 1700000000, '2001:db8:1:2:a:b:c:d')")})
            ASSERT_EQ(side->Run(sql), QString()) << sql.toStdString();
    }
    ScoresProcess server;
    ASSERT_TRUE(StartServer(server, {}, database));
    EXPECT_EQ(ListOf(ListsWith(server.port(), 2), "allTime"), (QList<Row>{{"Early", 77}, {"Early6", 66}}));
    auto side = Side();
    EXPECT_EQ(side->Value(QStringLiteral("SELECT MAX(version) FROM schema_version")), QStringLiteral("5"));
    // The operators' tables are there, empty.
    for (const char* table : {"blocked_networks", "operator_changes", "submission_counts"})
        EXPECT_EQ(side->Value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))), "0") << table;
    for (const char* index : {"scores_by_client", "scores_by_submitter"})
        EXPECT_EQ(side->Value(postgresql
                                  ? QStringLiteral("SELECT COUNT(*) FROM pg_indexes WHERE indexname = '%1'").arg(index)
                                  : QStringLiteral("SELECT COUNT(*) FROM sqlite_master "
                                                   "WHERE type = 'index' AND name = '%1'").arg(index)),
                  QString::number(QByteArray(index) == "scores_by_client" ? 1 : 0))
            << index;
    // The old rows count by the client the duplicate check compares now.
    EXPECT_EQ(side->Value(QStringLiteral("SELECT client FROM scores WHERE name = 'Early'")), "10.0.0.1");
    EXPECT_EQ(side->Value(QStringLiteral("SELECT client FROM scores WHERE name = 'Early6'")), "2001:db8:1:2::/64");
}

TEST_P(ScoreServer, TakesTheSameSubmissionFromOneClientOnceAsTheRateLimitCountsClients)
{
    ScoresProcess server;
    // The test's own connections come through a "proxy" on 127.0.0.1 that
    // names the client.
    ASSERT_TRUE(StartServer(server, {"--trusted-proxy", "127.0.0.1"}, NewDatabase()));
    struct Case {
        const char* client;
        const char* answer;
    };
    for (const Case& c : {Case{"2001:db8:1:2::1", "stored\n"}, Case{"2001:db8:1:2::2", "already stored\n"},
                          Case{"2001:db8:1:2:ffff::3", "already stored\n"}, Case{"2001:db8:1:3::1", "stored\n"},
                          Case{"203.0.113.5", "stored\n"}, Case{"203.0.113.6", "stored\n"},
                          Case{"::ffff:203.0.113.6", "already stored\n"}}) {
        const RawAnswer answer = Exchange(server.port(), "GET " + Query("Twin", "500") + " HTTP/1.0\r\n"
                                                         "X-Forwarded-For: " + QByteArray(c.client) + "\r\n\r\n");
        EXPECT_EQ(answer.body, c.answer) << c.client;
    }
    EXPECT_EQ(ListOf(ListsWith(server.port(), 4), "allTime").size(), 4);
}

class ScoreServerOnPostgresql : public ScoreServer {};

TEST_P(ScoreServerOnPostgresql, GoesOnAfterTheDatabaseServerRestarts)
{
    ScoresProcess server;
    ASSERT_TRUE(StartServer(server, {}, NewDatabase()));
    EXPECT_EQ(Exchange(server.port(), GameRequest(server.port(), "Before", 1, false)).status, 200);
    QString error;
    ASSERT_TRUE(SharedCluster(&error)->Restart()) << SharedCluster(&error)->error().toStdString();
    EXPECT_EQ(Exchange(server.port(), GameRequest(server.port(), "After", 2, false)).status, 200);
    EXPECT_EQ(Get(server.port(), "/healthz").status, 200);
    EXPECT_EQ(ListOf(ListsWith(server.port(), 2), "allTime"), (QList<Row>{{"After", 2}, {"Before", 1}}));
}

// Ends the score server's sessions on the database, as an administrator
// or a failover would; it connects again by itself.
void CutServerSessions(SideConnection& side, const QString& database)
{
    EXPECT_EQ(side.Value(QStringLiteral("SELECT COUNT(pg_terminate_backend(pid)) > 0 FROM pg_stat_activity "
                                        "WHERE datname = '%1' AND application_name = 'brickvault-scores'")
                             .arg(database)),
              QStringLiteral("true"));
}

TEST_P(ScoreServerOnPostgresql, ASessionMadeReadOnlyIsReplacedOnceTheDatabaseTakesWritesAgain)
{
    ScoresProcess server;
    ASSERT_TRUE(StartServer(server, {"--rate-limit", "1000"}, NewDatabase()));
    const quint16 port = server.port();
    ASSERT_EQ(Exchange(port, GameRequest(port, "Before", 1, false)).body, "stored\n");
    // The database takes no writes; the server's next session starts so.
    const auto side = Side();
    ASSERT_EQ(side->Run(QStringLiteral("ALTER DATABASE %1 SET default_transaction_read_only = on").arg(sideTarget_)),
              QString());
    CutServerSessions(*side, sideTarget_);
    EXPECT_EQ(Exchange(port, GameRequest(port, "ReadOnly", 2, false)).status, 503);
    EXPECT_EQ(HealthBecomes(port, 503), 503);
    // Writable again: a session that began read-only stays so, and only
    // a new one can write.
    ASSERT_EQ(side->Run(QStringLiteral("ALTER DATABASE %1 SET default_transaction_read_only = off").arg(sideTarget_)),
              QString());
    EXPECT_EQ(Exchange(port, GameRequest(port, "After", 3, false)).body, "stored\n");
    EXPECT_EQ(HealthBecomes(port, 200), 200);
    EXPECT_EQ(ListOf(ListsWith(port, 2), "allTime"), (QList<Row>{{"After", 3}, {"Before", 1}}));
}

TEST_P(ScoreServerOnPostgresql, ASessionThatKeepsFailingIsReplacedAfterAFewFailuresInARow)
{
    ScoresProcess server;
    ASSERT_TRUE(StartServer(server, {"--rate-limit", "1000"}, NewDatabase()));
    const quint16 port = server.port();
    // The server's next session cannot find its tables, and keeps that
    // setting after the database has dropped it; its errors say nothing
    // about a lost connection or a read-only session.
    const auto side = Side();
    ASSERT_EQ(side->Run(QStringLiteral("ALTER DATABASE %1 SET search_path = nowhere").arg(sideTarget_)), QString());
    CutServerSessions(*side, sideTarget_);
    EXPECT_EQ(Exchange(port, GameRequest(port, "Lost", 1, false)).status, 503);
    ASSERT_EQ(side->Run(QStringLiteral("ALTER DATABASE %1 RESET search_path").arg(sideTarget_)), QString());
    int tries = 0;
    QByteArray body;
    while (body != "stored\n" && ++tries <= 5)
        body = Exchange(port, GameRequest(port, "Again", tries, false)).body;
    EXPECT_EQ(body, "stored\n");
    EXPECT_LE(tries, 3);
}

TEST_P(ScoreServerOnPostgresql, TwoServersOnOneDatabaseStoreTheSameSubmissionOnce)
{
    const QString database = NewDatabase();
    ScoresProcess first, second;
    ASSERT_TRUE(StartServer(first, {"--rate-limit", "1000"}, database));
    ASSERT_TRUE(StartServer(second, {"--rate-limit", "1000"}, database));
    // Each new row takes a while before its transaction can commit, as on
    // a slow disk, so that the two servers' work overlaps.
    const auto side = Side();
    ASSERT_EQ(side->Run(QStringLiteral("CREATE FUNCTION slow_insert() RETURNS trigger LANGUAGE plpgsql AS "
                                       "$$ BEGIN PERFORM pg_sleep(0.02); RETURN NEW; END $$")),
              QString());
    ASSERT_EQ(side->Run(QStringLiteral("CREATE TRIGGER slow AFTER INSERT ON scores "
                                       "FOR EACH ROW EXECUTE FUNCTION slow_insert()")),
              QString());
    // The same name, score and address to both at once, on several
    // connections to each, again and again: stored exactly once each time.
    constexpr int kEach = 4;
    for (int attempt = 1; attempt <= 30; ++attempt) {
        SCOPED_TRACE(attempt);
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        for (int i = 0; i < 2 * kEach; ++i) {
            const quint16 port = (i % 2 ? second : first).port();
            sockets.push_back(std::make_unique<QTcpSocket>());
            sockets.back()->connectToHost(QStringLiteral("127.0.0.1"), port);
            ASSERT_TRUE(sockets.back()->waitForConnected(10000));
        }
        for (int i = 0; i < 2 * kEach; ++i) {
            sockets[i]->write(GameRequest((i % 2 ? second : first).port(), "Twin", attempt, false));
            sockets[i]->flush();
        }
        QList<QByteArray> bodies;
        for (const auto& socket : sockets)
            bodies.append(AnswerOn(*socket));
        EXPECT_EQ(bodies.count("stored\n"), 1);
        EXPECT_EQ(bodies.count("already stored\n"), 2 * kEach - 1);
    }
    EXPECT_EQ(ListOf(ListsWith(first.port(), 30), "allTime").size(), 30);
}

INSTANTIATE_TEST_SUITE_P(Databases, ScoreServer, testing::Values(Backend::Sqlite, Backend::Postgresql),
                         [](const testing::TestParamInfo<Backend>& info) {
                             return info.param == Backend::Sqlite ? "Sqlite" : "Postgresql";
                         });
INSTANTIATE_TEST_SUITE_P(Databases, ScoreServerOnPostgresql, testing::Values(Backend::Postgresql),
                         [](const testing::TestParamInfo<Backend>&) { return "Postgresql"; });

TEST(ScoreServerProgram, RefusesABadDatabaseAddressAnUnknownOptionAndATooWideProxyNetwork)
{
    struct Case {
        QStringList arguments;
        QByteArray says;
    };
    for (const Case& c : {Case{{"--database", "mysql://x/y"}, "--database"}, Case{{"--colour"}, "--colour"},
                          Case{{"--trusted-proxy", "::ffff:0:0/96"}, "--trusted-proxy ::ffff:0:0/96: too wide"}}) {
        QProcess process;
        process.start(QStringLiteral(BRICKVAULT_SCORES_EXE), c.arguments);
        ASSERT_TRUE(process.waitForFinished(15000));
        EXPECT_EQ(process.exitCode(), 2) << c.arguments.join(' ').toStdString();
        const QByteArray error = process.readAllStandardError();
        EXPECT_TRUE(error.startsWith("brickvault-scores: ")) << error.toStdString();
        EXPECT_TRUE(error.contains(c.says)) << error.toStdString();
    }
}

// Runs the program until it either exits or says it listens; its exit code,
// or -1 when it came up.
int ExitCodeAtStart(const QStringList& arguments, QByteArray* log)
{
    QProcess process;
    process.start(QStringLiteral(BRICKVAULT_SCORES_EXE), QStringList{"--listen", "127.0.0.1:0"} + arguments);
    log->clear();
    for (QDeadlineTimer deadline(30000); !deadline.hasExpired() && !log->contains("listening on");) {
        if (process.state() == QProcess::NotRunning)
            break;
        process.waitForReadyRead(100);
        *log += process.readAllStandardError();
    }
    if (process.state() != QProcess::NotRunning) {
        process.terminate();
        process.waitForFinished(15000);
        return -1;
    }
    *log += process.readAllStandardError();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

TEST(ScoreServerProgram, ExitsAtStartWhenItCannotWriteTheDatabase)
{
    // A mount of its own can be made read-only and a file immutable, which
    // binds root as well.
    QTemporaryDir dir;
    ScratchMount mount(dir.filePath(QStringLiteral("mount")).toStdString(), 4 << 20);
    if (!mount.Mounted())
        GTEST_SKIP() << "cannot mount a tmpfs here: " << mount.Error();
    const QString onMount = dir.filePath(QStringLiteral("mount/scores.sqlite"));
    const QString immutableFile = dir.filePath(QStringLiteral("mount/immutable.sqlite"));
    for (const QString& path : {onMount, immutableFile}) {
        ScoresProcess server;
        ASSERT_TRUE(server.Start({"--database", "sqlite:" + path})) << server.log().toStdString();
        ASSERT_EQ(server.Stop(SIGTERM), 0);
    }

    QByteArray log;
    {
        const ImmutableFlag immutable(immutableFile.toStdString());
        if (!immutable.IsSet())
            GTEST_SKIP() << "cannot set the immutable flag here";
        EXPECT_EQ(ExitCodeAtStart({"--database", "sqlite:" + immutableFile}, &log), 1) << log.toStdString();
        EXPECT_TRUE(log.startsWith("brickvault-scores: database: ")) << log.toStdString();
    }
    ASSERT_TRUE(mount.MakeReadOnly());
    EXPECT_EQ(ExitCodeAtStart({"--database", "sqlite:" + onMount}, &log), 1) << log.toStdString();
    EXPECT_TRUE(log.startsWith("brickvault-scores: database: ")) << log.toStdString();
}

TEST(ScoreServerProgram, HelpGoesToStandardOutput)
{
    QProcess process;
    process.start(QStringLiteral(BRICKVAULT_SCORES_EXE), {"--help"});
    ASSERT_TRUE(process.waitForFinished(15000));
    EXPECT_EQ(process.exitCode(), 0);
    const QByteArray help = process.readAllStandardOutput();
    EXPECT_TRUE(help.contains("--database URL"));
    // The backup and how to restore it.
    EXPECT_TRUE(help.contains("brickvault-scores backup [--database URL] FILE"));
    EXPECT_TRUE(help.contains("remove the\n-wal and -shm files"));
    // The operator's commands and the options that go with them.
    for (const char* text : {"brickvault-scores remove [--database URL] --id N | --name NAME | --address",
                             "brickvault-scores block [--database URL] ADDRESS[/PREFIX]", "--max-score N",
                             "--metrics-from ADDRESS[/PREFIX]"})
        EXPECT_TRUE(help.contains(text)) << text;
}

TEST(ScoreServerProgram, BackupTellsToUsePgDumpForPostgresqlAndRefusesBadArguments)
{
    QByteArray errors;
    EXPECT_EQ(RunToEnd({"backup", "--database", "postgresql://scores@%2Frun%2Fpostgresql/scores", "copy.dump"},
                       &errors),
              2);
    EXPECT_TRUE(errors.contains("pg_dump")) << errors.toStdString();
    for (const QStringList& arguments :
         {QStringList{"backup"}, QStringList{"backup", "a", "b"}, QStringList{"backup", "--colour", "a"}}) {
        EXPECT_EQ(RunToEnd(arguments, &errors), 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(errors.startsWith("brickvault-scores: ")) << errors.toStdString();
    }
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.sqlite"));
    EXPECT_EQ(RunToEnd({"backup", "--database", "sqlite:" + missing, dir.filePath(QStringLiteral("copy"))}, &errors), 1);
    EXPECT_TRUE(errors.contains("no database file")) << errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST(ScoreServerProgram, MakesTheDefaultDatabaseInTheXdgDataFolder)
{
    QTemporaryDir home;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("STATE_DIRECTORY"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(BRICKVAULT_SCORES_EXE), {"--listen", "127.0.0.1:0"});
    ASSERT_TRUE(process.waitForStarted(10000));
    QByteArray log;
    for (int i = 0; i < 300 && !log.contains("listening on"); ++i) {
        process.waitForReadyRead(100);
        log += process.readAllStandardError();
    }
    ASSERT_TRUE(log.contains("listening on")) << log.toStdString();
    process.terminate();
    ASSERT_TRUE(process.waitForFinished(15000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("data/brickvault-scores/scores.sqlite"))));
}

// The SQLite file under a running server: deleted, or replaced by a
// backup, by an operator's mistake; and the backup and restore as the
// README tells them.
class ScoreServerOnSqlite : public ScoreServer {
protected:
    // `brickvault-scores backup` of the last NewDatabase() into target.
    void Backup(const QString& target)
    {
        QByteArray errors;
        ASSERT_EQ(RunToEnd({"backup", "--database", "sqlite:" + sideTarget_, target}, &errors), 0)
            << errors.toStdString();
        EXPECT_TRUE(errors.contains("scores copied")) << errors.toStdString();
    }
};

TEST_P(ScoreServerOnSqlite, ADeletedFileTurnsSubmissionsAndTheHealthCheckTo503AndIsNotMadeAnew)
{
    const QString database = NewDatabase();
    {
        ScoresProcess server;
        ASSERT_TRUE(StartServer(server, {"--rate-limit", "1000"}, database));
        const quint16 port = server.port();
        ASSERT_EQ(Exchange(port, GameRequest(port, "Before", 1, false)).body, "stored\n");
        ASSERT_TRUE(QFile::remove(sideTarget_));
        for (int score = 2; score <= 4; ++score)
            EXPECT_EQ(Exchange(port, GameRequest(port, "After", score, false)).status, 503);
        EXPECT_EQ(HealthBecomes(port, 503), 503);
        EXPECT_EQ(Get(port, "/healthz").status, 503);
        // Said once, however many submissions fail.
        EXPECT_TRUE(server.LogContains("was deleted while this server had it open"));
        EXPECT_EQ(server.log().count("was deleted"), 1) << server.log().toStdString();
        EXPECT_EQ(server.Stop(SIGTERM), 0);
    }
    EXPECT_FALSE(QFileInfo::exists(sideTarget_));
    QByteArray log;
    EXPECT_EQ(ExitCodeAtStart({"--database", database}, &log), 1) << log.toStdString();
    EXPECT_TRUE(log.contains(sideTarget_.toUtf8() + "-wal")) << log.toStdString();
    EXPECT_FALSE(QFileInfo::exists(sideTarget_));
}

TEST_P(ScoreServerOnSqlite, ABackupMovedInPlaceUnderTheServerIsNeitherWrittenNorOverwritten)
{
    const QString database = NewDatabase();
    const QString backup = dir_.filePath(QStringLiteral("backup.sqlite"));
    {
        ScoresProcess server;
        ASSERT_TRUE(StartServer(server, {"--rate-limit", "1000"}, database));
        const quint16 port = server.port();
        ASSERT_EQ(Exchange(port, GameRequest(port, "InBackup", 1, false)).body, "stored\n");
        Backup(backup);
        ASSERT_EQ(Exchange(port, GameRequest(port, "AfterBackup", 2, false)).body, "stored\n");
        // The operator restores with mv while the server runs.
        ASSERT_EQ(std::rename(QFile::encodeName(backup).constData(), QFile::encodeName(sideTarget_).constData()), 0);
        EXPECT_EQ(Exchange(port, GameRequest(port, "WouldBeLost", 3, false)).status, 503);
        EXPECT_EQ(HealthBecomes(port, 503), 503);
        EXPECT_TRUE(server.LogContains("was replaced by another file while this server had it open"));
        EXPECT_EQ(server.Stop(SIGTERM), 0);
    }
    // The backup is as it was made: the old file's log is not played onto it.
    ScoresProcess again;
    ASSERT_TRUE(StartServer(again, {}, database));
    EXPECT_EQ(ListOf(Lists(again.port()), "allTime"), (QList<Row>{{"InBackup", 1}}));
    EXPECT_EQ(Side()->Value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
}

TEST_P(ScoreServerOnSqlite, ABackupMovedInPlaceJustBeforeTheServerStopsIsNotOverwritten)
{
    const QString database = NewDatabase();
    const QString backup = dir_.filePath(QStringLiteral("backup.sqlite"));
    {
        ScoresProcess server;
        ASSERT_TRUE(StartServer(server, {"--rate-limit", "1000"}, database));
        const quint16 port = server.port();
        ASSERT_EQ(Exchange(port, GameRequest(port, "InBackup", 1, false)).body, "stored\n");
        Backup(backup);
        ASSERT_EQ(Exchange(port, GameRequest(port, "AfterBackup", 2, false)).body, "stored\n");
        // mv, then a restart with no request in between.
        ASSERT_EQ(std::rename(QFile::encodeName(backup).constData(), QFile::encodeName(sideTarget_).constData()), 0);
        EXPECT_EQ(server.Stop(SIGTERM), 0);
        EXPECT_TRUE(server.log().contains("was replaced by another file")) << server.log().toStdString();
    }
    ScoresProcess again;
    ASSERT_TRUE(StartServer(again, {}, database));
    EXPECT_EQ(ListOf(Lists(again.port()), "allTime"), (QList<Row>{{"InBackup", 1}}));
}

TEST_P(ScoreServerOnSqlite, TheBackupMadeWhileTheServerRunsIsRestoredAsTheReadmeSays)
{
    const QString database = NewDatabase();
    const QString backup = dir_.filePath(QStringLiteral("backup.sqlite"));
    {
        ScoresProcess server;
        ASSERT_TRUE(StartServer(server, {"--rate-limit", "1000"}, database));
        const quint16 port = server.port();
        ASSERT_EQ(Exchange(port, GameRequest(port, "InBackup", 1, false)).body, "stored\n");
        Backup(backup);
        ASSERT_EQ(Exchange(port, GameRequest(port, "AfterBackup", 2, false)).body, "stored\n");
        EXPECT_EQ(server.Stop(SIGTERM), 0);
    }
    // Stop, put the copy in place, remove the -wal and -shm, start.
    ASSERT_EQ(std::rename(QFile::encodeName(backup).constData(), QFile::encodeName(sideTarget_).constData()), 0);
    QFile::remove(sideTarget_ + QStringLiteral("-wal"));
    QFile::remove(sideTarget_ + QStringLiteral("-shm"));
    ScoresProcess again;
    ASSERT_TRUE(StartServer(again, {}, database));
    EXPECT_EQ(ListOf(Lists(again.port()), "allTime"), (QList<Row>{{"InBackup", 1}}));
    EXPECT_EQ(Exchange(again.port(), GameRequest(again.port(), "Restored", 3, false)).body, "stored\n");
}

TEST_P(ScoreServerOnSqlite, AFullDiskTurnsTheHealthCheckTo503BeforeAnySubmissionAndBackOnceThereIsRoom)
{
    ScratchMount mount(dir_.filePath(QStringLiteral("mount")).toStdString(), 4 << 20);
    if (!mount.Mounted())
        GTEST_SKIP() << "cannot mount a tmpfs here: " << mount.Error();
    ScoresProcess server;
    ASSERT_TRUE(StartServer(server, {}, "sqlite:" + dir_.filePath(QStringLiteral("mount/scores.sqlite"))));
    ASSERT_EQ(HealthBecomes(server.port(), 200), 200);
    mount.FillUp();
    EXPECT_EQ(HealthBecomes(server.port(), 503), 503);
    ASSERT_TRUE(QFile::remove(dir_.filePath(QStringLiteral("mount/filler"))));
    EXPECT_EQ(HealthBecomes(server.port(), 200), 200);
    EXPECT_EQ(Exchange(server.port(), GameRequest(server.port(), "Room", 1, false)).body, "stored\n");
}

INSTANTIATE_TEST_SUITE_P(Databases, ScoreServerOnSqlite, testing::Values(Backend::Sqlite),
                         [](const testing::TestParamInfo<Backend>&) { return "Sqlite"; });

} // namespace
