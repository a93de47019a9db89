// The operator's commands (list, remove, block, unblock) against the real
// program's database while it runs, on SQLite and on PostgreSQL: each
// change is logged by the server and answered with at once from then on
// (the page without the removed scores, 403 for a blocked client), within
// a second or so; bad arguments change nothing. Beside them: the rate limit
// shared by two servers on one database, --max-score, /metrics for the
// operator only, and the access log's outcome, proxy and name.
#include "ScoreServerFixture.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// status stays -1 when the program did not end within 30 s or crashed; out and err are then empty.
struct CommandResult {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// brickvault-scores COMMAND ARGUMENTS... to its end.
CommandResult Command(const QStringList& arguments)
{
    // BRICKVAULT_SCORES_EXE is the operator program's path, fixed at build time.
    QProcess process;
    process.start(QStringLiteral(BRICKVAULT_SCORES_EXE), arguments);
    CommandResult result;
    // A program that never started also fails this wait, and so also leaves status at -1.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// A submission as the game sends it (its own encoding of the name), from
// client through a proxy on 127.0.0.1 that names it.
RawAnswer SubmitFrom(quint16 port, const QString& client, const QString& name, std::int32_t score)
{
    const QString address = ComposeScoreRequestUrl(
        QStringLiteral("http://127.0.0.1:%1/php/score.php/").arg(port), name, score);
    const QByteArray target = address.mid(address.indexOf(u'/', 7)).toLatin1();
    return Exchange(port, "GET " + target + " HTTP/1.0\r\nX-Forwarded-For: " + client.toLatin1() + "\r\n\r\n");
}

// The id of the row list shows for name (in its readable form), or 0.
qint64 IdInList(const QByteArray& list, const QByteArray& shownName)
{
    // list ends each row with two spaces and the quoted name. simplified() collapses the padding,
    // so the first field is the id, for example "  12   10 …  \"Kim\"" gives 12.
    for (const QByteArray& line : list.split('\n'))
        if (line.endsWith("  " + shownName))
            return line.simplified().split(' ').value(0).toLongLong();
    // 0 also comes from toLongLong when the first field is no number.
    return 0;
}

// Each test runs once per Backend; the database is made on first use, so the servers and every
// command in a test share it.
class OperatorCommands : public ScoreServer {
protected:
    QString Database()
    {
        if (database_.isEmpty())
            database_ = NewDatabase();
        return database_;
    }
    CommandResult Run(const QString& command, const QStringList& arguments)
    {
        // --database always comes right after the command name, before the command's own
        // arguments.
        return Command(QStringList{command, "--database", Database()} + arguments);
    }
    // Runs a command that changes something, then waits for the server's
    // log to say it saw change number `number`; how long after the command
    // ended that took, in ms, or -1.
    qint64 RunAndWaitForTheServer(ScoresProcess& server, int number, const QString& command,
                                  const QStringList& arguments, CommandResult* result)
    {
        *result = Run(command, arguments);
        // The timer starts only after the command has ended, so the time measured is the server's
        // delay in noticing, up to 10 s.
        QElapsedTimer seen;
        seen.start();
        if (!server.LogContains(QStringLiteral("operator change %1, made ").arg(number).toUtf8(), 10000))
            return -1;
        return seen.elapsed();
    }
    // COUNT(*) comes back as text, so the tests compare it with strings such as "0".
    QString Count(const QString& table) { return Side()->Value(QStringLiteral("SELECT COUNT(*) FROM ") + table); }

    // Empty until Database() first makes one.
    QString database_;
};

// The rate limit of 1000 keeps all eight submissions, which come from a few networks, from being
// limited.
TEST_P(OperatorCommands, RemoveByNameIdAndAddressWhileTheServerRunsAndThePageFollowsAtOnce)
{
    ScoresProcess server;
    ASSERT_TRUE(StartServer(server, {"--trusted-proxy", "127.0.0.1", "--rate-limit", "1000"}, Database()));
    const quint16 port = server.port();
    struct Entry {
        const char* client;
        QString name;
        int score;
    };
    // The two "Cheat" rows share one IPv4 /24, "Bob" and "Eve" share one IPv6 /64, and "Ann " with
    // its trailing space is a different name from "Ann".
    for (const Entry& e : {Entry{"203.0.113.5", "Cheat", 999999}, Entry{"203.0.113.6", "Cheat", 5},
                           Entry{"198.51.100.1", "Ann ", 50}, Entry{"198.51.100.2", "Ann", 40},
                           Entry{"2001:db8:1:2::1", "Bob", 30}, Entry{"2001:db8:1:2::2", "Eve", 20},
                           Entry{"2001:db8:1:3::1", QStringLiteral("J\u00F6rg"), 15}, Entry{"192.0.2.9", "Kim", 10}})
        ASSERT_EQ(SubmitFrom(port, e.client, e.name, e.score).body, "stored\n") << e.client;
    ASSERT_EQ(ListsWith(port, 8).value("allTime").toArray().size(), 8);

    const CommandResult list = Run("list", {"--best"});
    ASSERT_EQ(list.status, 0) << list.err.toStdString();
    // list quotes each name, which makes the trailing space of "Ann " visible.
    EXPECT_TRUE(list.out.startsWith("        id       score  time (UTC)")) << list.out.toStdString();
    EXPECT_TRUE(list.out.contains("203.0.113.5")) << list.out.toStdString();
    EXPECT_TRUE(list.out.contains("  \"Ann \"\n")) << list.out.toStdString();
    EXPECT_TRUE(list.out.contains("  \"J\xC3\xB6rg\"\n")) << list.out.toStdString();
    EXPECT_LT(list.out.indexOf("999999"), list.out.indexOf("\"Ann \"")); // the best first
    // Kim's id is taken from the listing, to be removed by --id below.
    const qint64 kim = IdInList(list.out, "\"Kim\"");
    ASSERT_GT(kim, 0) << list.out.toStdString();

    struct Removal {
        const char* command;
        QStringList arguments;
        QByteArray says;
        QList<Row> left;
    };
    // Each step names the message the command prints and the allTime list left afterwards, best
    // first. The /24 step takes both "Cheat" rows. The single IPv6 address is widened to its /64
    // and takes Bob and Eve. A name may be given quoted as list shows it, or plain.
    const QList<Removal> removals = {
        {"remove", {"--name", "\"Ann \""}, "removed 1 score with the name \"Ann \"\n",
         {{"Cheat", 999999}, {"Ann", 40}, {"Bob", 30}, {"Eve", 20}, {QStringLiteral("J\u00F6rg"), 15}, {"Kim", 10}, {"Cheat", 5}}},
        {"remove", {"--address", "203.0.113.0/24"}, "removed 2 scores from 203.0.113.0/24\n",
         {{"Ann", 40}, {"Bob", 30}, {"Eve", 20}, {QStringLiteral("J\u00F6rg"), 15}, {"Kim", 10}}},
        // An IPv6 address is its /64: one client, as the server counts them.
        {"remove", {"--address", "2001:db8:1:2::99"}, "removed 2 scores from 2001:db8:1:2::/64\n",
         {{"Ann", 40}, {QStringLiteral("J\u00F6rg"), 15}, {"Kim", 10}}},
        {"remove", {"--id", QString::number(kim)}, "removed 1 score with id " + QByteArray::number(kim) + '\n',
         {{"Ann", 40}, {QStringLiteral("J\u00F6rg"), 15}}},
        {"remove", {"--name", QStringLiteral("J\u00F6rg")}, "removed 1 score with the name \"J\xC3\xB6rg\"\n",
         {{"Ann", 40}}},
    };
    // Each removal that changes rows is the server's next operator change, numbered from 1.
    int change = 0;
    for (const Removal& r : removals) {
        SCOPED_TRACE(r.says.toStdString());
        CommandResult result;
        // after is how many ms the server took to log the change, or -1 when it never did.
        const qint64 after = RunAndWaitForTheServer(server, ++change, r.command, r.arguments, &result);
        EXPECT_EQ(result.status, 0) << result.err.toStdString();
        EXPECT_EQ(result.out, r.says);
        EXPECT_GE(after, 0) << server.log().toStdString();
        // Within about a second (the server looks twice a second).
        EXPECT_LT(after, 2000);
        // From the moment it says so, the server answers without them.
        EXPECT_EQ(ListOf(Lists(port), "allTime"), r.left);
        // "Cheat" may stay on the page only while the row worth 5 is still among those left.
        EXPECT_FALSE(Get(port, "/").body.contains("Cheat") && !r.left.contains(Row{"Cheat", 5}));
    }
    // The server's own log words it "score(s)", unlike the command's output.
    EXPECT_TRUE(server.log().contains(": removed 2 score(s) from 203.0.113.0/24\n")) << server.log().toStdString();
    // Nothing of that kind: said so, and no change recorded.
    const CommandResult none = Run("remove", {"--name", "Nobody"});
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "removed 0 scores with the name \"Nobody\"\n");
    // Only the five removals were recorded; a removal of nothing adds no change.
    EXPECT_EQ(Count("operator_changes"), QString::number(removals.size()));
}

// Submissions from two clients, several at once, round after round; the
// answers' bodies by client.
struct Round {
    QList<QByteArray> blocked; // from 203.0.113.7
    QList<QByteArray> other;   // from 198.51.100.7
};

// The four connections are all opened before any request is written, so the requests are in flight
// together. Even indexes come from the client that gets blocked and odd ones from the other. Names
// "R<round>x<index>" are unique, so SQL can tell afterwards which were stored.
Round SubmitTogether(quint16 port, int round)
{
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (int i = 0; i < 4; ++i) {
        sockets.push_back(std::make_unique<QTcpSocket>());
        sockets.back()->connectToHost(QStringLiteral("127.0.0.1"), port);
    }
    for (int i = 0; i < 4; ++i) {
        if (!sockets[std::size_t(i)]->waitForConnected(10000))
            return {};
        const QByteArray client = i % 2 ? "198.51.100.7" : "203.0.113.7";
        sockets[std::size_t(i)]->write("GET " + Query(("R" + QByteArray::number(round) + "x" + QByteArray::number(i)).constData(), "1")
                                       + " HTTP/1.0\r\nX-Forwarded-For: " + client + "\r\n\r\n");
        sockets[std::size_t(i)]->flush();
    }
    Round answers;
    for (int i = 0; i < 4; ++i)
        (i % 2 ? answers.other : answers.blocked).append(AnswerOn(*sockets[std::size_t(i)]));
    return answers;
}

// The servers share one database, and a limit of 100000 keeps the many rounds below from being
// rate limited.
TEST_P(OperatorCommands, ABlockTakesEffectOnEveryServerWithinASecondWhileSubmissionsGoOn)
{
    ScoresProcess first, second;
    ASSERT_TRUE(StartServer(first, {"--trusted-proxy", "127.0.0.1", "--rate-limit", "100000"}, Database()));
    ASSERT_TRUE(StartServer(second, {"--trusted-proxy", "127.0.0.1", "--rate-limit", "100000"}, Database()));
    int round = 0;
    // Three rounds before the block: six rows from the blocked client, counted again further down.
    for (int i = 0; i < 3; ++i) {
        const Round answers = SubmitTogether(first.port(), ++round);
        EXPECT_EQ(answers.blocked, (QList<QByteArray>{"stored\n", "stored\n"}));
    }
    // The block is made while the submissions go on.
    QProcess block;
    // Started without waiting, so that submissions keep going while the command runs.
    block.start(QStringLiteral(BRICKVAULT_SCORES_EXE), {"block", "--database", Database(), "203.0.113.0/24"});
    ASSERT_TRUE(block.waitForStarted(10000));
    QElapsedTimer sinceBlock;
    bool ended = false;
    QList<QByteArray> during;
    const auto bothSawIt = [&] {
        // Both logs are read every time: a server whose log is left unread
        // stops once the pipe is full.
        const bool firstSaw = first.FreshLog().contains("operator change 1, made ");
        const bool secondSaw = second.FreshLog().contains("operator change 1, made ");
        return firstSaw && secondSaw;
    };
    // Rounds alternate between the servers by parity. The unblocked client must be stored every
    // round, and the loop gives up after 2000 rounds.
    while (!bothSawIt()) {
        ++round;
        const Round answers = SubmitTogether((round % 2 ? first : second).port(), round);
        during += answers.blocked;
        ASSERT_EQ(answers.other, (QList<QByteArray>{"stored\n", "stored\n"}))
            << first.log().toStdString() << second.log().toStdString();
        // The command's end is noted the first round it is seen, so the delay is measured only
        // when that happens before both servers logged the change.
        if (!ended && block.state() == QProcess::NotRunning) {
            ended = true;
            sinceBlock.start();
        }
        ASSERT_LT(round, 2000) << "the block was never seen";
    }
    ASSERT_TRUE(block.waitForFinished(10000));
    EXPECT_EQ(block.exitCode(), 0);
    EXPECT_EQ(block.readAllStandardOutput(), "blocked 203.0.113.0/24\n");
    if (ended) { // the servers saw it within a second or so of the command's end
        EXPECT_LT(sinceBlock.elapsed(), 2000);
    }
    // Before the servers saw it, stored; after, refused.
    for (const QByteArray& body : during)
        EXPECT_TRUE(body == "stored\n" || body == "refused: submissions from this network are blocked\n") << body.toStdString();
    // The next two rounds, one per server, carry round numbers blockedFrom and blockedFrom + 1;
    // their blocked-client names are checked below.
    const int blockedFrom = round + 1;
    for (ScoresProcess* server : {&first, &second}) {
        const Round answers = SubmitTogether(server->port(), ++round);
        EXPECT_EQ(answers.blocked, (QList<QByteArray>{"refused: submissions from this network are blocked\n",
                                                       "refused: submissions from this network are blocked\n"}));
        EXPECT_EQ(answers.other, (QList<QByteArray>{"stored\n", "stored\n"}));
    }
    // Nothing of the blocked client's is stored once the block was seen,
    // and every "stored" it got is there.
    const auto side = Side();
    // The names of indexes 0 and 2 from those two rounds must be absent: nothing from the blocked
    // client is stored after the block was seen.
    EXPECT_EQ(side->Value(QStringLiteral("SELECT COUNT(*) FROM scores WHERE address = '203.0.113.7' AND name IN "
                                         "('R%1x0', 'R%1x2', 'R%2x0', 'R%2x2')")
                              .arg(blockedFrom)
                              .arg(blockedFrom + 1)),
              "0");
    // Six rows from the first three rounds, plus every "stored" answer given during the race, and
    // no others.
    EXPECT_EQ(side->Value(QStringLiteral("SELECT COUNT(*) FROM scores WHERE address = '203.0.113.7'")),
              QString::number(6 + during.count("stored\n")));
    // The log says who was refused, through which proxy, under what name.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\n203\\.0\\.113\\.7 - - \\[[^]]+\\] \"GET [^\"]+ HTTP/1\\.0\" 403 51 "
                                                  "blocked via=127\\.0\\.0\\.1 name=\"R\\d+x0\"\n"))
                    .match(QString::fromUtf8(first.log() + second.log()))
                    .hasMatch())
        << first.log().toStdString();

    // An address inside the block is no block of its own.
    const CommandResult inside = Run("unblock", {"203.0.113.7"});
    // A single address inside a blocked network is not a block of its own: the command exits 0,
    // says so and leaves the /24 in place.
    EXPECT_EQ(inside.status, 0);
    EXPECT_EQ(inside.out, "203.0.113.7/32 was not blocked; it lies in the block of 203.0.113.0/24, which stays\n");
    CommandResult result;
    // Host bits are dropped, so the /24 of any address in it unblocks the network; this is change
    // number 2.
    EXPECT_GE(RunAndWaitForTheServer(first, 2, "unblock", {"203.0.113.9/24"}, &result), 0);
    EXPECT_EQ(result.out, "unblocked 203.0.113.0/24\n");
    EXPECT_EQ(SubmitTogether(first.port(), ++round).blocked, (QList<QByteArray>{"stored\n", "stored\n"}));

    // An IPv6 client is blocked by its /64.
    EXPECT_GE(RunAndWaitForTheServer(first, 3, "block", {"2001:db8:5:6::1"}, &result), 0);
    // A single IPv6 address blocks its whole /64, as change number 3.
    EXPECT_EQ(result.out, "blocked 2001:db8:5:6::/64\n");
    // Another address in the same /64 gets 403, while the next /64 is still stored.
    EXPECT_EQ(SubmitFrom(first.port(), "2001:db8:5:6:ffff::2", "Six", 6).status, 403);
    EXPECT_EQ(SubmitFrom(first.port(), "2001:db8:5:7::2", "Six", 6).status, 200);
    const CommandResult again = Run("block", {"2001:db8:5:6::/64"});
    EXPECT_EQ(again.out, "2001:db8:5:6::/64 was blocked already\n");
    // list --blocked shows the /64, and no longer the /24 unblocked above.
    const CommandResult blocked = Run("list", {"--blocked"});
    EXPECT_TRUE(blocked.out.contains("\n2001:db8:5:6::/64 ")) << blocked.out.toStdString();
    EXPECT_FALSE(blocked.out.contains("203.0.113")) << blocked.out.toStdString();
}

// A usage error exits with 2, starts standard error with the program's name and the command,
// prints nothing on standard output and changes nothing in the database.
TEST_P(OperatorCommands, BadArgumentsSayWhyExitWithStatus2AndChangeNothing)
{
    ScoresProcess server;
    ASSERT_TRUE(StartServer(server, {}, Database()));
    ASSERT_EQ(Exchange(server.port(), GameRequest(server.port(), "Kept", 7, false)).body, "stored\n");
    // One block before the snapshot, so that operator_changes is not empty when compared.
    ASSERT_EQ(Run("block", {"192.0.2.0/24"}).status, 0);
    ASSERT_TRUE(server.LogContains("operator change 1, made "));
    // The snapshot holds three counts in one string, scores/blocked_networks/operator_changes.
    const QString before = Count("scores") + '/' + Count("blocked_networks") + '/' + Count("operator_changes");
    struct Case {
        QStringList arguments;
        const char* says;
    };
    for (const Case& c : {
             // Rows of note: id 0 is no id; only one selector is allowed; a name opening with a
             // double quote but not closed is refused; /4 is too wide to remove; host names are
             // refused; an IPv6 block must be /64 or wider; /0 is too wide to block.
             Case{{"remove"}, "say what to remove"},
             Case{{"remove", "--id", "0"}, "--id: not a score's id"},
             Case{{"remove", "--id", "x1"}, "--id: not a score's id"},
             Case{{"remove", "--id", "1", "--address", "127.0.0.1"}, "one of --id, --name and --address"},
             Case{{"remove", "--name", "\"Kept"}, "a name that starts with a double quote"},
             Case{{"remove", "--address", "127.0.0.0/4"}, "too wide"},
             Case{{"remove", "--address", "kept.example"}, "not an IPv4 or IPv6 address"},
             Case{{"block"}, "the ADDRESS[/PREFIX] to block is missing"},
             Case{{"block", "2001:db8::1/96"}, "/64 or wider"},
             Case{{"block", "0.0.0.0/0"}, "too wide"},
             Case{{"unblock", "192.0.2.0/24", "192.0.2.1"}, "one ADDRESS[/PREFIX] only"},
             Case{{"list", "--limit", "-1"}, "--limit: not a number from 1"},
             Case{{"list", "--latest", "--blocked"}, "one of --best, --latest and --blocked"},
             Case{{"list", "--everything"}, "unknown option: --everything"},
         }) {
        const QString command = c.arguments.first();
        const CommandResult result = Command(QStringList{command, "--database", Database()} + c.arguments.mid(1));
        const std::string label = c.arguments.join(' ').toStdString();
        EXPECT_EQ(result.status, 2) << label;
        EXPECT_TRUE(result.err.startsWith("brickvault-scores: " + command.toUtf8() + ": ")) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(c.says)) << label << ": " << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty()) << label;
    }
    // An unknown database scheme is a usage error too, and names the --database option.
    const CommandResult badDatabase = Command({"remove", "--database", "mysql://x/y", "--id", "1"});
    EXPECT_EQ(badDatabase.status, 2);
    EXPECT_TRUE(badDatabase.err.contains("--database")) << badDatabase.err.toStdString();
    EXPECT_EQ(Count("scores") + '/' + Count("blocked_networks") + '/' + Count("operator_changes"), before);
    // Only for SQLite: a missing file is an error at run time, status 1, and the file is not
    // created.
    if (GetParam() == Backend::Sqlite) {
        // A database that is not there is not made.
        const QString missing = dir_.filePath(QStringLiteral("missing.sqlite"));
        const CommandResult result = Command({"list", "--database", "sqlite:" + missing});
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(result.err.contains("there is no database file at")) << result.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(missing));
    }
}

// Names that a submission could not make are written straight into the table, to check how list
// shows them.
TEST_P(OperatorCommands, ListShowsEveryNameReadablyAndRemoveTakesItBackAsShown)
{
    ScoresProcess server;
    ASSERT_TRUE(StartServer(server, {}, Database()));
    // Rows that no submission could make (another program wrote them).
    const auto side = Side();
    for (const QString& name : {QStringLiteral("Bad\u0001Name"), QStringLiteral("Ann\u00A0"), QStringLiteral("a\"b\\c")})
        ASSERT_EQ(side->Run(QStringLiteral("INSERT INTO scores (name, score, submitted_at, address, client) "
                                           "VALUES ('%1', 3, 1800000000, '192.0.2.1', '192.0.2.1')")
                                .arg(name)),
                  QString());
    // --latest with --limit 2 gives a heading and two rows, hence three newlines.
    const CommandResult list = Run("list", {"--latest", "--limit", "2"});
    EXPECT_EQ(list.out.count('\n'), 3) << list.out.toStdString(); // the heading and two rows
    const CommandResult all = Run("list", {});
    for (const char* shown : {"  \"Bad\\u0001Name\"\n", "  \"Ann\\u00a0\"\n", "  \"a\\\"b\\\\c\"\n"})
        EXPECT_TRUE(all.out.contains(shown)) << shown << " in\n" << all.out.toStdString();
    // Each removal takes back the escaped form exactly as list showed it and removes exactly one
    // row, so the count ends at 0.
    for (const char* shown : {"\"Bad\\u0001Name\"", "\"Ann\\u00a0\"", "\"a\\\"b\\\\c\""}) {
        const CommandResult removed = Run("remove", {"--name", QString::fromUtf8(shown)});
        EXPECT_EQ(removed.out, QByteArray("removed 1 score with the name ") + shown + '\n');
    }
    // The plain name without its no-break space is another name.
    EXPECT_EQ(Count("scores"), "0");
}

// One limit of 3 counted across both servers: the fourth submission is refused even though each
// server saw only two. The scores differ, so no submission is a duplicate.
TEST_P(OperatorCommands, TwoServersOnOneDatabaseCountOneRateLimitTogether)
{
    ScoresProcess first, second;
    ASSERT_TRUE(StartServer(first, {"--rate-limit", "3"}, Database()));
    ASSERT_TRUE(StartServer(second, {"--rate-limit", "3"}, Database()));
    // Two to each: each server alone would take both.
    QList<int> statuses;
    for (int i = 0; i < 4; ++i) {
        ScoresProcess& server = i % 2 ? second : first;
        statuses.append(Exchange(server.port(), GameRequest(server.port(), "Twice", i, false)).status);
    }
    EXPECT_EQ(statuses, (QList<int>{200, 200, 200, 429}));
    // The refusal is logged on the second server: 429, a body of 44 bytes and the word
    // rate-limited.
    EXPECT_TRUE(second.LogContains("\" 429 44 rate-limited name=\"Twice\"\n")) << second.log().toStdString();
    EXPECT_EQ(Count("scores"), "3");
}

// The maximum is inclusive: 1000 is stored, and the same name and score again is answered as a
// duplicate rather than stored twice.
TEST_P(OperatorCommands, RefusesScoresAboveTheMaximumAndLogsTheOutcomeAndTheNameAsUtf8)
{
    ScoresProcess server;
    ASSERT_TRUE(StartServer(server, {"--max-score", "1000"}, Database()));
    const quint16 port = server.port();
    EXPECT_EQ(Exchange(port, GameRequest(port, QStringLiteral("J\u00F6rg"), 1000, false)).body, "stored\n");
    EXPECT_EQ(Exchange(port, GameRequest(port, QStringLiteral("J\u00F6rg"), 1000, false)).body, "already stored\n");
    const RawAnswer high = Exchange(port, GameRequest(port, QStringLiteral("J\u00F6rg"), 1001, false));
    // 1001 is refused with 400 and a 57-byte body, logged as too-high.
    EXPECT_EQ(high.status, 400);
    EXPECT_EQ(high.body, "refused: score above 1000, the highest this server takes\n");
    // A score of "1x" is no number: 400, and the log word is invalid.
    EXPECT_EQ(Exchange(port, "GET " + Query("X", "1x") + " HTTP/1.0\r\n\r\n").status, 400);
    for (const char* logged : {"&score=1000 HTTP/1.0\" 200 7 stored name=\"J\xC3\xB6rg\"\n",
                               "&score=1000 HTTP/1.0\" 200 15 duplicate name=\"J\xC3\xB6rg\"\n",
                               "&score=1001 HTTP/1.0\" 400 57 too-high name=\"J\xC3\xB6rg\"\n",
                               "&score=1x HTTP/1.0\" 400 "})
        EXPECT_TRUE(server.LogContains(logged)) << logged << " in\n" << server.log().toStdString();
    EXPECT_TRUE(server.log().contains(" invalid\n")) << server.log().toStdString();
    // Only the one stored row shows in the lists.
    EXPECT_EQ(ListOf(ListsWith(port, 1), "allTime"), (QList<Row>{{QStringLiteral("J\u00F6rg"), 1000}}));
}

// With --metrics-from, /metrics answers this machine when no proxy speaks for a client, and
// clients that the trusted proxy places inside the named network; others get 403.
TEST_P(OperatorCommands, MetricsAreServedToTheOperatorsOwnNetworksOnly)
{
    ScoresProcess server;
    ASSERT_TRUE(StartServer(server, {"--trusted-proxy", "127.0.0.1", "--metrics-from", "198.51.100.0/24"},
                            Database()));
    const quint16 port = server.port();
    EXPECT_EQ(SubmitFrom(port, "203.0.113.1", "Ada", 1).body, "stored\n");
    EXPECT_EQ(SubmitFrom(port, "203.0.113.1", "Ada", 1).body, "already stored\n");
    // An empty name is refused with 400 and counts as invalid in the counters checked below.
    EXPECT_EQ(Exchange(port, "GET " + Query("", "1") + " HTTP/1.0\r\n\r\n").status, 400);
    // From this machine (no proxy's word), and from the network named for
    // it: the counters.
    for (const QByteArray& request : {QByteArray("GET /metrics HTTP/1.0\r\n\r\n"),
                                      QByteArray("GET /metrics HTTP/1.0\r\nX-Forwarded-For: 198.51.100.9\r\n\r\n")}) {
        // One open connection in the counters is this request itself; two batches were recorded
        // for the submissions above.
        const RawAnswer metrics = Exchange(port, request);
        EXPECT_EQ(metrics.status, 200) << request.toStdString();
        EXPECT_TRUE(metrics.head.contains("Content-Type: text/plain; version=0.0.4; charset=utf-8"));
        for (const char* line : {"brickvault_submissions_total{outcome=\"stored\"} 1\n",
                                 "brickvault_submissions_total{outcome=\"duplicate\"} 1\n",
                                 "brickvault_submissions_total{outcome=\"invalid\"} 1\n",
                                 "brickvault_batch_size_count 2\n", "brickvault_queue_depth 0\n",
                                 "brickvault_connections_open 1\n", "brickvault_database_up 1\n"})
            EXPECT_TRUE(metrics.body.contains(line)) << line << " in\n" << metrics.body.toStdString();
    }
    // A player through the proxy: not for them.
    const RawAnswer outside = Exchange(port, "GET /metrics HTTP/1.0\r\nX-Forwarded-For: 203.0.113.1\r\n\r\n");
    // The refusal carries none of the metrics text.
    EXPECT_EQ(outside.status, 403);
    EXPECT_FALSE(outside.body.contains("brickvault_"));
}

// Each test runs once on each database, named Sqlite or Postgresql in the test names.
INSTANTIATE_TEST_SUITE_P(Databases, OperatorCommands, testing::Values(Backend::Sqlite, Backend::Postgresql),
                         [](const testing::TestParamInfo<Backend>& info) {
                             return info.param == Backend::Sqlite ? "Sqlite" : "Postgresql";
                         });

} // namespace
