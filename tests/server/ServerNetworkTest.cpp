// The real brickvault-scores program at the level of connections: clients
// that end their side early, both address families, floods of connections
// up to the descriptor limit, a bound per client address, clients behind
// trusted proxies, and the small rules of the protocol. SQLite only: none
// of this touches the database's kind.
#include "RawConnection.h"
#include "ScoresProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <ostream>
#include <vector>

#include <unistd.h>

namespace {

const QHostAddress kLoopback(QHostAddress::LocalHost);
const QHostAddress kOtherLoopback(QStringLiteral("127.0.0.2"));

QByteArray Submission(const QByteArray& name, int score)
{
    return "GET /php/score.php/?action=add&game=Brickvault&name=" + name + "&score=" + QByteArray::number(score)
         + " HTTP/1.0\r\n";
}

// Sends one request (a head without its final empty line is completed) on a
// new connection from source and reads the whole answer.
QByteArray Ask(quint16 port, const QByteArray& head, const QHostAddress& source = QHostAddress(),
               const QHostAddress& to = kLoopback)
{
    RawConnection connection;
    if (!connection.Connect(to, port, source))
        return QByteArray();
    connection.Send(head + "\r\n");
    return connection.ReadToEnd(15000).bytes;
}

bool HasIPv6Loopback()
{
    QTcpServer probe;
    return probe.listen(QHostAddress(QHostAddress::LocalHostIPv6), 0);
}

// utime + stime of a process, in clock ticks.
qint64 CpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The fields after the command name, which is in parentheses.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

qsizetype OpenDescriptors(qint64 pid)
{
    return QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size();
}

class ScoreServerNetwork : public testing::Test {
protected:
    bool Start(ScoresProcess& server, QStringList arguments, const QString& listen = QStringLiteral("127.0.0.1:0"))
    {
        arguments << "--database" << QStringLiteral("sqlite:") + dir_.filePath(QStringLiteral("scores.sqlite"));
        const bool started = server.Start(arguments, listen);
        if (!started)
            ADD_FAILURE() << "server did not start: " << server.log().toStdString();
        return started;
    }

    QTemporaryDir dir_;
};

TEST_F(ScoreServerNetwork, AnswersAClientThatEndsItsSideRightAfterTheRequest)
{
    ScoresProcess server;
    ASSERT_TRUE(Start(server, {"--rate-limit", "1000"}));
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        for (const QByteArray& request :
             {Submission("Half" + QByteArray::number(round), 100 + round) + "\r\n", QByteArray("GET / HTTP/1.0\r\n\r\n")}) {
            RawConnection connection;
            ASSERT_TRUE(connection.Connect(kLoopback, server.port()));
            ASSERT_TRUE(connection.Send(request));
            connection.ShutdownWrite();
            const RawConnection::Reading answer = connection.ReadToEnd(15000);
            EXPECT_TRUE(answer.ended);
            EXPECT_EQ(StatusOf(answer.bytes), 200) << request.toStdString() << answer.bytes.toStdString();
            // The whole body, as long as the answer says.
            EXPECT_EQ(BodyOf(answer.bytes).size(), HeaderOf(answer.bytes, "Content-Length").toInt());
            // A submission's answer comes only once its row is committed.
            if (request.contains("action=add")) {
                EXPECT_EQ(BodyOf(answer.bytes), "stored\n");
            }
        }
    }
}

struct ListenCase {
    const char* listen;
    const char* shown; // in the log line that names the port
    bool overIPv4;
    bool overIPv6;
};

void PrintTo(const ListenCase& c, std::ostream* os) { *os << c.listen; }

class ScoreServerListening : public ScoreServerNetwork, public testing::WithParamInterface<ListenCase> {};

TEST_P(ScoreServerListening, TakesTheAddressFamiliesItSays)
{
    const ListenCase& c = GetParam();
    const bool ipv6 = HasIPv6Loopback();
    if (!ipv6 && QByteArray(c.listen).startsWith('['))
        GTEST_SKIP() << "this machine has no IPv6 loopback (::1): cannot listen on " << c.listen;
    ScoresProcess server;
    ASSERT_TRUE(Start(server, {}, QString::fromLatin1(c.listen) + ":0"));
    EXPECT_TRUE(server.log().contains(QByteArray("listening on http://") + c.shown + ':')) << server.log().toStdString();
    EXPECT_EQ(StatusOf(Ask(server.port(), "GET /healthz HTTP/1.0\r\n", {}, kLoopback)), c.overIPv4 ? 200 : 0);
    if (!ipv6) {
        std::cout << "[ SKIPPED  ] the IPv6 half: this machine has no IPv6 loopback (::1)\n";
        return;
    }
    EXPECT_EQ(StatusOf(Ask(server.port(), "GET /healthz HTTP/1.0\r\n", {}, QHostAddress(QHostAddress::LocalHostIPv6))),
              c.overIPv6 ? 200 : 0);
}

INSTANTIATE_TEST_SUITE_P(Addresses, ScoreServerListening,
                         testing::Values(ListenCase{"[::]", "[::]", true, true}, ListenCase{"", "[::]", true, true},
                                         ListenCase{"0.0.0.0", "0.0.0.0", true, false},
                                         ListenCase{"[::1]", "[::1]", false, true}),
                         [](const testing::TestParamInfo<ListenCase>& info) {
                             return std::string(info.param.listen[0] == 0 ? "Any"
                                                : info.param.listen == std::string("[::]") ? "EveryInterface"
                                                : info.param.listen == std::string("0.0.0.0") ? "EveryIPv4Interface"
                                                                                              : "IPv6Loopback");
                         });

TEST_F(ScoreServerNetwork, ClosesAConnectionOverTheBoundAsSoonAsItsAnswerIsOut)
{
    ScoresProcess server;
    // A long time limit: only the bound may close the connection early.
    ASSERT_TRUE(Start(server, {"--max-connections-per-client", "2", "--request-timeout-ms", "60000"}));
    RawConnection idle1, idle2;
    ASSERT_TRUE(idle1.Connect(kLoopback, server.port()));
    ASSERT_TRUE(idle2.Connect(kLoopback, server.port()));
    for (int i = 0; i < 3; ++i) {
        RawConnection over;
        ASSERT_TRUE(over.Connect(kLoopback, server.port()));
        const RawConnection::Reading answer = over.ReadToEnd(5000);
        EXPECT_EQ(StatusOf(answer.bytes), 503);
        EXPECT_EQ(BodyOf(answer.bytes), "server busy\n");
        EXPECT_FALSE(HeaderOf(answer.bytes, "Date").isEmpty());
        EXPECT_TRUE(answer.ended);
        // This client keeps its side open and sends on: the server has let
        // go of the connection all the same.
        EXPECT_TRUE(over.WaitForReset(2000));
    }
}

TEST_F(ScoreServerNetwork, BoundsConnectionsPerClientAddressAndServesOthers)
{
    ScoresProcess server;
    ASSERT_TRUE(Start(server, {"--max-connections", "10", "--max-connections-per-client", "3",
                               "--request-timeout-ms", "60000"}));
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 3; ++i) {
        held.push_back(std::make_unique<RawConnection>());
        ASSERT_TRUE(held.back()->Connect(kLoopback, server.port(), kLoopback));
        ASSERT_TRUE(held.back()->Send("GET /healthz HTTP/1.0\r\n")); // and never the end of the head
    }
    RawConnection fourth;
    ASSERT_TRUE(fourth.Connect(kLoopback, server.port(), kLoopback));
    const RawConnection::Reading refused = fourth.ReadToEnd(5000);
    EXPECT_EQ(StatusOf(refused.bytes), 503);
    EXPECT_TRUE(refused.ended);
    EXPECT_TRUE(fourth.WaitForReset(2000));

    // Another address is served: a health probe gets through.
    EXPECT_EQ(StatusOf(Ask(server.port(), "GET /healthz HTTP/1.0\r\n", kOtherLoopback)), 200);

    // Once one of the held connections goes, the first address is served again.
    held.pop_back();
    int status = 0;
    const QDeadlineTimer deadline(10000);
    while (status != 200 && !deadline.hasExpired())
        status = StatusOf(Ask(server.port(), "GET /healthz HTTP/1.0\r\n", kLoopback));
    EXPECT_EQ(status, 200);
}

struct FullCase {
    const char* label;
    QStringList arguments;
    int holders;          // client addresses 127.0.1.1, 127.0.1.2, ...
    int connectionsEach;  // idle connections each of them opens and holds
    int served;           // of those, how many the server takes
    bool oldestMakesRoom; // the server is full: the first one held makes room
};

void PrintTo(const FullCase& c, std::ostream* os) { *os << c.label; }

class ScoreServerFull : public ScoreServerNetwork, public testing::WithParamInterface<FullCase> {};

TEST_P(ScoreServerFull, ServesANewClientWhenAFewHoldConnectionsIdle)
{
    const FullCase& c = GetParam();
    ScoresProcess server;
    // A long time limit: only the bounds may close a connection early.
    ASSERT_TRUE(Start(server, c.arguments + QStringList{"--request-timeout-ms", "60000"}));
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < c.connectionsEach; ++i)
        for (int holder = 1; holder <= c.holders; ++holder) {
            held.push_back(std::make_unique<RawConnection>());
            ASSERT_TRUE(held.back()->Connect(kLoopback, server.port(),
                                             QHostAddress(QStringLiteral("127.0.1.%1").arg(holder))));
        }
    // Each client beyond its bound was refused at once.
    int refused = 0;
    for (std::size_t i = std::size_t(c.served); i < held.size(); ++i)
        refused += StatusOf(held[i]->ReadToEnd(5000).bytes) == 503;
    EXPECT_EQ(refused, int(held.size()) - c.served);
    // The rest send half a request, and never the rest.
    for (int i = 0; i < c.served; ++i)
        ASSERT_TRUE(held[std::size_t(i)]->Send("GET /healthz HTTP/1.0\r\n"));

    const QByteArray answer = Ask(server.port(), "GET /healthz HTTP/1.0\r\n", QHostAddress(QStringLiteral("127.0.2.1")));
    EXPECT_EQ(StatusOf(answer), 200) << answer.toStdString();
    if (c.oldestMakesRoom) {
        const RawConnection::Reading oldest = held.front()->ReadToEnd(5000);
        EXPECT_EQ(StatusOf(oldest.bytes), 503);
        EXPECT_EQ(BodyOf(oldest.bytes), "server busy\n");
        EXPECT_TRUE(oldest.ended);
        EXPECT_TRUE(server.LogContains("503 12 evicted\n"));
        EXPECT_TRUE(server.log().contains("\n127.0.1.1 - - [")) << server.log().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreServerFull,
    testing::Values(
        // Eight addresses with 32 connections each would take all 256 places
        // if one client could hold 32.
        FullCase{"EightClientsAtTheDefaults", {}, 8, 32, 8 * 8, false},
        FullCase{"EveryPlaceTaken", {"--max-connections", "8", "--max-connections-per-client", "2"}, 4, 2, 8, true}),
    [](const testing::TestParamInfo<FullCase>& info) { return std::string(info.param.label); });

// The state letter of a process ('R', 'S', 'T' when stopped, ...).
char ProcessState(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    return text.size() > text.lastIndexOf(')') + 2 ? text[text.lastIndexOf(')') + 2] : char(0);
}

TEST_F(ScoreServerNetwork, CountsAConnectionOnlyUntilItsClientHasClosedIt)
{
    ScoresProcess server;
    ASSERT_TRUE(Start(server, {"--max-connections-per-client", "1"}));
    RawConnection first;
    ASSERT_TRUE(first.Connect(kLoopback, server.port()));
    ASSERT_TRUE(first.Send("GET /healthz HTTP/1.0\r\n\r\n"));
    const RawConnection::Reading answer = first.ReadToEnd(15000);
    ASSERT_EQ(StatusOf(answer.bytes), 200);
    ASSERT_TRUE(answer.ended);

    // While the server is stopped, the client closes its connection and
    // opens the next: the server sees both at the same time when it goes on.
    ASSERT_EQ(::kill(pid_t(server.pid()), SIGSTOP), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ProcessState(server.pid()) == 'T'; }, 10000));
    first.Close();
    RawConnection next;
    const bool connected = next.Connect(kLoopback, server.port());
    ASSERT_EQ(::kill(pid_t(server.pid()), SIGCONT), 0);
    ASSERT_TRUE(connected);
    ASSERT_TRUE(next.Send("GET /healthz HTTP/1.0\r\n\r\n"));
    EXPECT_EQ(StatusOf(next.ReadToEnd(15000).bytes), 200);
}

struct UnansweredCase {
    const char* label;
    QByteArray partial;  // a request line without the end of the head
    bool endsItsSide;    // the client ends its side; else the time runs out
    QByteArray logged;   // the one line the server writes
};

TEST_F(ScoreServerNetwork, LogsOneLineForEachConnectionLeftWithoutAnAnswer)
{
    ScoresProcess server;
    ASSERT_TRUE(Start(server, {"--request-timeout-ms", "1000"}));
    const QList<UnansweredCase> cases = {
        {"time runs out", "GET /slow HTTP/1.0\r\n", false, "\"GET /slow HTTP/1.0\" 408 - timeout\n"},
        {"client ends its side", "GET /half HTTP/1.0\r\n", true, "\"GET /half HTTP/1.0\" 499 - client-closed\n"},
    };
    for (const UnansweredCase& c : cases) {
        SCOPED_TRACE(c.label);
        RawConnection connection;
        ASSERT_TRUE(connection.Connect(kLoopback, server.port()));
        ASSERT_TRUE(connection.Send(c.partial));
        if (c.endsItsSide)
            connection.ShutdownWrite();
        const RawConnection::Reading reading = connection.ReadToEnd(15000);
        EXPECT_TRUE(reading.ended || reading.reset);
        EXPECT_TRUE(reading.bytes.isEmpty()) << reading.bytes.toStdString();
        EXPECT_TRUE(server.LogContains(c.logged));
    }
    // Whatever the server still had to say about them is in the log before
    // the line of a later request.
    ASSERT_EQ(StatusOf(Ask(server.port(), "GET /healthz?after HTTP/1.0\r\n")), 200);
    ASSERT_TRUE(server.LogContains("\"GET /healthz?after HTTP/1.0\" 200"));
    const QByteArray log = server.log();
    EXPECT_EQ(log.count("/slow"), 1) << log.toStdString();
    EXPECT_EQ(log.count("/half"), 1) << log.toStdString();
}

TEST_F(ScoreServerNetwork, WaitsQuietlyWhileOutOfDescriptorsAndServesAgainAfterwards)
{
    ScoresProcess server;
    constexpr int kLimit = 48;
    server.SetDescriptorLimit(kLimit);
    ASSERT_TRUE(Start(server, {"--max-connections", "1000", "--max-connections-per-client", "1000",
                               "--request-timeout-ms", "60000"}));
    const qint64 pid = server.pid();
    const qsizetype atStart = OpenDescriptors(pid);
    ASSERT_GT(atStart, 0);
    ASSERT_LT(atStart, kLimit - 10);

    // More connections than the server has descriptors for; the rest wait
    // in the kernel's queue of the listening socket.
    std::vector<std::unique_ptr<RawConnection>> flood;
    for (int i = 0; i < kLimit - atStart + 20; ++i) {
        flood.push_back(std::make_unique<RawConnection>());
        ASSERT_TRUE(flood.back()->Connect(kLoopback, server.port())) << i;
    }
    ASSERT_TRUE(server.LogContains("cannot accept connections (Too many open files)"));

    // While connections wait that it cannot take, it uses next to no CPU.
    const qint64 ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    const qint64 before = CpuTicks(pid);
    QElapsedTimer window;
    window.start();
    QTest::qWait(1000);
    const qint64 used = CpuTicks(pid) - before;
    const qint64 elapsedMs = window.elapsed();
    std::cout << "[          ] out of descriptors: " << used * 1000 / ticksPerSecond << " ms of CPU in "
              << elapsedMs << " ms\n";
    EXPECT_LE(used * 1000 / ticksPerSecond, elapsedMs / 10);

    // Connections close: it takes the waiting ones and serves again.
    flood.clear();
    int status = 0;
    const QDeadlineTimer deadline(10000);
    while (status != 200 && !deadline.hasExpired())
        status = StatusOf(Ask(server.port(), "GET /healthz HTTP/1.0\r\n"));
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(server.LogContains("accepting connections again"));
    EXPECT_EQ(server.Stop(SIGTERM), 0);
}

TEST_F(ScoreServerNetwork, BehindATrustedProxyTakesTheForwardedClient)
{
    ScoresProcess server;
    // 127.0.0.2 is the proxy; 127.0.0.1 is a client like any other.
    ASSERT_TRUE(Start(server, {"--trusted-proxy", "127.0.0.2", "--rate-limit", "2"}));
    const quint16 port = server.port();
    auto viaProxy = [port](const QByteArray& name, int score, const QByteArray& forwardedFor) {
        return Ask(port, Submission(name, score) + "X-Forwarded-For: " + forwardedFor + "\r\n", kOtherLoopback);
    };

    // Rate limits count an IPv6 /64 as one client.
    EXPECT_EQ(StatusOf(viaProxy("A", 1, "2001:db8:1:2::1")), 200);
    EXPECT_EQ(StatusOf(viaProxy("A", 2, "2001:db8:1:2::2")), 200);
    EXPECT_EQ(StatusOf(viaProxy("A", 3, "2001:db8:1:2:ffff::3")), 429);
    EXPECT_EQ(StatusOf(viaProxy("A", 4, "2001:db8:1:3::1")), 200);
    // IPv4 clients one by one; what a client claims left of its own address
    // is not believed, so this is the same client twice: a duplicate.
    EXPECT_EQ(BodyOf(viaProxy("B", 5, "203.0.113.5")), "stored\n");
    EXPECT_EQ(BodyOf(viaProxy("B", 5, "198.51.100.9, 203.0.113.5")), "already stored\n");
    EXPECT_EQ(BodyOf(viaProxy("B", 5, "203.0.113.6")), "stored\n");

    // Not from the proxy: the header is ignored and the peer is the client.
    EXPECT_EQ(StatusOf(Ask(port, Submission("C", 1) + "X-Forwarded-For: 203.0.113.7\r\n", kLoopback)), 200);
    EXPECT_EQ(StatusOf(Ask(port, Submission("C", 2) + "X-Forwarded-For: 203.0.113.8\r\n", kLoopback)), 200);
    EXPECT_EQ(StatusOf(Ask(port, Submission("C", 3) + "X-Forwarded-For: 203.0.113.9\r\n", kLoopback)), 429);

    // The log names the client it counted.
    EXPECT_TRUE(server.LogContains("\n2001:db8:1:2::2 - - ["));
    EXPECT_TRUE(server.LogContains("\n203.0.113.5 - - ["));
    EXPECT_TRUE(server.LogContains("&score=3 HTTP/1.0\" 429"));
    EXPECT_FALSE(server.log().contains("203.0.113.7"));
    EXPECT_FALSE(server.log().contains("198.51.100.9"));
    // The header from a peer it does not trust is worth a warning, once:
    // a reverse proxy may have been left out of --trusted-proxy.
    EXPECT_EQ(server.log().count("X-Forwarded-For from 127.0.0.1 ignored"), 1) << server.log().toStdString();
    EXPECT_FALSE(server.log().contains("X-Forwarded-For from 127.0.0.2"));
}

TEST_F(ScoreServerNetwork, KeepsTheSmallRulesOfHttp)
{
    ScoresProcess server;
    ASSERT_TRUE(Start(server, {}));
    static const QRegularExpression imfFixdate(QStringLiteral(
        "^(Mon|Tue|Wed|Thu|Fri|Sat|Sun), \\d\\d (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \\d{4} "
        "\\d\\d:\\d\\d:\\d\\d GMT$"));
    struct Case {
        const char* label;
        QByteArray head;
        int status;
    };
    const QList<Case> cases = {
        {"page", "GET / HTTP/1.0\r\n", 200},
        {"HTTP/1.1 with Host", "GET /healthz HTTP/1.1\r\nHost: scores.example\r\n", 200},
        {"HTTP/1.1 without Host", "GET /healthz HTTP/1.1\r\n", 400},
        {"HTTP/1.1 with two Hosts", "GET /healthz HTTP/1.1\r\nHost: a\r\nHost: b\r\n", 400},
        {"HTTP/1.0 without Host", "GET /healthz HTTP/1.0\r\n", 200},
        {"encoded digit in the score", Submission("Enc", 0).replace("score=0", "score=%35"), 400},
        {"encoded score", Submission("Enc", 0).replace("score=0", "score=%31%32"), 400},
        {"unknown path", "GET /nothing HTTP/1.0\r\n", 404},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QByteArray answer = Ask(server.port(), c.head);
        EXPECT_EQ(StatusOf(answer), c.status) << answer.toStdString();
        const QString date = QString::fromLatin1(HeaderOf(answer, "Date"));
        EXPECT_TRUE(imfFixdate.match(date).hasMatch()) << date.toStdString();
    }
    // Nothing encoded was stored.
    const QByteArray json = Ask(server.port(), "GET /scores.json HTTP/1.0\r\n");
    EXPECT_EQ(StatusOf(json), 200);
    EXPECT_FALSE(json.contains("Enc"));
}

} // namespace
