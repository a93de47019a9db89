// The small parts of the score server: options, rate limit, log lines and
// the escaping of names on the page.
#include "AccessLog.h"
#include "HttpResponse.h"
#include "RateLimiter.h"
#include "ScorePage.h"
#include "ServerOptions.h"

#include <QMap>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace brickvault::server;

namespace {

// Env turns a fixed map into an EnvironmentLookup, so options are parsed against a made-up
// environment and never the process's own; a name that is not in the map gives an empty QString
// through QMap::value.
EnvironmentLookup Env(QMap<QString, QString> values)
{
    // The lambda captures the map by value, so the lookup stays valid after Env returns and the
    // temporary map is gone.
    return [values](const char* name) { return values.value(QString::fromLatin1(name)); };
}

// With no arguments and only HOME set, every option keeps its default. XDG_DATA_HOME is unset, so
// the database path falls back to HOME/.local/share/brickvault-scores/scores.sqlite.
TEST(ServerOptions, DefaultsListenOnLoopbackWithTheXdgDatabase)
{
    const ParsedOptions parsed = ParseServerOptions({}, Env({{"HOME", "/home/p"}}));
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->listenAddress, QHostAddress(QHostAddress::LocalHost));
    EXPECT_EQ(parsed.options->listenPort, 8080);
    EXPECT_EQ(parsed.options->databaseUrl, "sqlite:/home/p/.local/share/brickvault-scores/scores.sqlite");
    EXPECT_EQ(parsed.options->rateLimitPerMinute, 30);
    EXPECT_EQ(parsed.options->requestTimeoutMs, 10000);
    EXPECT_EQ(parsed.options->maxHeadBytes, 8192);
    EXPECT_EQ(parsed.options->maxConnectionsPerClient, 8);
    EXPECT_TRUE(parsed.options->trustedProxies.isEmpty());
}

// DefaultDatabaseUrl's order is traced in three cases. An absolute XDG_DATA_HOME is used. A
// relative one is ignored for HOME's fallback. STATE_DIRECTORY wins over XDG_DATA_HOME; of its
// colon-separated list only the first entry, "/var/lib/bs", is taken, and no brickvault-scores
// folder is added under it.
TEST(ServerOptions, DefaultDatabaseFollowsXdgDataHomeAndSystemdStateDirectory)
{
    EXPECT_EQ(DefaultDatabaseUrl(Env({{"HOME", "/h"}, {"XDG_DATA_HOME", "/x"}})),
              "sqlite:/x/brickvault-scores/scores.sqlite");
    EXPECT_EQ(DefaultDatabaseUrl(Env({{"HOME", "/h"}, {"XDG_DATA_HOME", "relative"}})),
              "sqlite:/h/.local/share/brickvault-scores/scores.sqlite");
    EXPECT_EQ(DefaultDatabaseUrl(Env({{"XDG_DATA_HOME", "/x"}, {"STATE_DIRECTORY", "/var/lib/bs:/other"}})),
              "sqlite:/var/lib/bs/scores.sqlite");
}

// The "--name value" and "--name=value" forms are mixed here, so both are shown to work for the
// same options.
TEST(ServerOptions, ReadsEveryOption)
{
    const ParsedOptions parsed = ParseServerOptions(
        {"--listen", "0.0.0.0:9000", "--database=postgresql://u@h/d", "--max-connections", "5",
         "--rate-limit", "1000", "--request-timeout-ms=250", "--max-connections-per-client", "3",
         "--trusted-proxy", "10.0.0.0/8", "--trusted-proxy=2001:db8::1", "--max-score", "5000",
         "--metrics-from", "198.51.100.0/24", "--metrics-from=2001:db8:9::/48"},
        Env({}));
    // On a refusal, the parser's message is printed to show which argument failed.
    ASSERT_TRUE(parsed.options) << parsed.message.toStdString();
    EXPECT_EQ(parsed.options->listenAddress, QHostAddress(QHostAddress::AnyIPv4));
    EXPECT_EQ(parsed.options->listenPort, 9000);
    EXPECT_EQ(parsed.options->databaseUrl, "postgresql://u@h/d");
    EXPECT_EQ(parsed.options->maxConnections, 5);
    EXPECT_EQ(parsed.options->rateLimitPerMinute, 1000);
    EXPECT_EQ(parsed.options->requestTimeoutMs, 250);
    EXPECT_EQ(parsed.options->maxConnectionsPerClient, 3);
    EXPECT_TRUE(parsed.options->trustedProxies.Contains(QHostAddress("10.20.30.40")));
    EXPECT_TRUE(parsed.options->trustedProxies.Contains(QHostAddress("2001:db8::1")));
    EXPECT_FALSE(parsed.options->trustedProxies.Contains(QHostAddress("2001:db8::2")));
    EXPECT_EQ(parsed.options->maxScore, 5000);
    EXPECT_TRUE(parsed.options->metricsFrom.Contains(QHostAddress("198.51.100.77")));
    EXPECT_TRUE(parsed.options->metricsFrom.Contains(QHostAddress("2001:db8:9:1::1")));
    EXPECT_FALSE(parsed.options->metricsFrom.Contains(QHostAddress("192.0.2.1")));
    // No highest score unless one is given.
    EXPECT_FALSE(ParseServerOptions({}, Env({})).options->maxScore);
}

// --help gives no options and is no error; the usage text comes back in message. A caller can tell
// it from a refusal by isError alone.
TEST(ServerOptions, HelpIsNoError)
{
    const ParsedOptions parsed = ParseServerOptions({"--help"}, Env({}));
    EXPECT_FALSE(parsed.options);
    EXPECT_FALSE(parsed.isError);
    EXPECT_TRUE(parsed.message.contains("--listen ADDRESS:PORT"));
}

// Each parameter is one argument list that the parser must refuse.
class BadOptions : public testing::TestWithParam<std::vector<const char*>> {};

TEST_P(BadOptions, AreRefused)
{
    QStringList arguments;
    // The C strings are converted as Latin-1, as raw command-line words would be.
    for (const char* argument : GetParam())
        arguments << QString::fromLatin1(argument);
    const ParsedOptions parsed = ParseServerOptions(arguments, Env({}));
    EXPECT_FALSE(parsed.options);
    EXPECT_TRUE(parsed.isError);
}

// The lists refused here are these. A bare port. A port above 65535. An IPv6 address without
// brackets, whose port cannot be told apart. A host name other than localhost. Missing values.
// Zero limits. A word where a number belongs. An empty database URL. Proxy entries that are names,
// have a prefix above 32, or cover a whole family, including ::ffff:0:0/96, which maps every IPv4
// address. A score below zero or one past 2147483647. An unknown option.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadOptions,
    testing::Values(std::vector<const char*>{"--listen", "8080"},
                    std::vector<const char*>{"--listen", "1.2.3.4:70000"},
                    std::vector<const char*>{"--listen", "::1:8080"},
                    std::vector<const char*>{"--listen", "host.example:80"},
                    std::vector<const char*>{"--listen"},
                    std::vector<const char*>{"--rate-limit", "0"},
                    std::vector<const char*>{"--max-connections", "many"},
                    std::vector<const char*>{"--database", ""},
                    std::vector<const char*>{"--trusted-proxy", "proxy.example"},
                    std::vector<const char*>{"--trusted-proxy", "10.0.0.0/33"},
                    std::vector<const char*>{"--trusted-proxy", "0.0.0.0/0"},
                    std::vector<const char*>{"--trusted-proxy", "::/0"},
                    std::vector<const char*>{"--trusted-proxy=::ffff:0:0/96"},
                    std::vector<const char*>{"--trusted-proxy"},
                    std::vector<const char*>{"--max-connections-per-client", "0"},
                    std::vector<const char*>{"--max-score", "-1"},
                    std::vector<const char*>{"--max-score", "2147483648"},
                    std::vector<const char*>{"--metrics-from", "nowhere"},
                    std::vector<const char*>{"--port", "1"}));

TEST(ServerOptions, ListenAddressForms)
{
    // address and port are out-parameters, overwritten by each call below.
    QHostAddress address;
    quint16 port = 0;
    // "[::]" is every interface of both families, as Qt's Any; its IPv6
    // "::" would take IPv6 only.
    for (const char* everywhere : {"[::]:8080", "[0:0::0]:8080"}) {
        // "[0:0::0]" is another spelling of "::" and must be read the same way, as AnyIPProtocol.
        ASSERT_TRUE(ParseListenAddress(everywhere, address, port)) << everywhere;
        EXPECT_EQ(address.protocol(), QAbstractSocket::AnyIPProtocol) << everywhere;
        EXPECT_EQ(port, 8080);
    }
    ASSERT_TRUE(ParseListenAddress("0.0.0.0:8080", address, port));
    EXPECT_EQ(address.protocol(), QAbstractSocket::IPv4Protocol);
    // A bracketed IPv6 address other than "::" keeps IPv6Protocol and is not widened.
    ASSERT_TRUE(ParseListenAddress("[::1]:8080", address, port));
    EXPECT_EQ(address.protocol(), QAbstractSocket::IPv6Protocol);
    EXPECT_EQ(address, QHostAddress(QHostAddress::LocalHostIPv6));
    // An empty host before the colon also means every interface of both families.
    ASSERT_TRUE(ParseListenAddress(":81", address, port));
    EXPECT_EQ(address.protocol(), QAbstractSocket::AnyIPProtocol);
    EXPECT_EQ(port, 81);
    // "localhost" is the one host name accepted, and it becomes IPv4 loopback; port 0 is accepted
    // too.
    ASSERT_TRUE(ParseListenAddress("localhost:0", address, port));
    EXPECT_EQ(address, QHostAddress(QHostAddress::LocalHost));
}

// Trace with a limit of 3 in a 60000 ms window. Times 1000 to 1002 fill the window for 10.0.0.1.
// At 60999 the entry at 1000 is still counted. At 61000 it is exactly 60000 old and no longer
// counts, which frees one slot; the second call at 61000 takes nothing more.
TEST(RateLimiter, RefusesBeyondTheLimitWithinTheWindowOnly)
{
    RateLimiter limiter(3, 60000);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(limiter.Allow("10.0.0.1", 1000 + i));
    EXPECT_FALSE(limiter.Allow("10.0.0.1", 2000));
    EXPECT_TRUE(limiter.Allow("10.0.0.2", 2000)); // another address
    EXPECT_FALSE(limiter.Allow("10.0.0.1", 60999));
    EXPECT_TRUE(limiter.Allow("10.0.0.1", 61000)); // the first one has left the window
    EXPECT_FALSE(limiter.Allow("10.0.0.1", 61000));
}

// A hundred addresses are seen at time 0. The call at 120000 comes after all their times have left
// the window, and the count drops to 1, so quiet addresses are dropped by then.
TEST(RateLimiter, ForgetsQuietAddresses)
{
    RateLimiter limiter(3, 60000);
    for (int i = 0; i < 100; ++i)
        limiter.Allow(QString::number(i), 0);
    EXPECT_EQ(limiter.TrackedAddresses(), 100);
    limiter.Allow("late", 120000);
    EXPECT_EQ(limiter.TrackedAddresses(), 1);
}

// The third argument bounds the number of addresses kept. a, b and c fill it. The refused call for
// a still makes a the most recent. So d evicts b, seen least recently, and b later counts as new
// and is allowed.
TEST(RateLimiter, RemembersABoundedNumberOfClientsAndForgetsTheOneSeenLeastRecently)
{
    RateLimiter limiter(1, 60000, 3);
    EXPECT_TRUE(limiter.Allow("a", 0));
    EXPECT_TRUE(limiter.Allow("b", 1));
    EXPECT_TRUE(limiter.Allow("c", 2));
    EXPECT_FALSE(limiter.Allow("a", 3)); // remembered, and seen again
    EXPECT_TRUE(limiter.Allow("d", 4));  // b, seen least recently, makes room
    EXPECT_EQ(limiter.TrackedAddresses(), 3);
    EXPECT_FALSE(limiter.Allow("a", 5));
    EXPECT_FALSE(limiter.Allow("d", 6));
    EXPECT_TRUE(limiter.Allow("b", 7)); // starts again from nothing

    // The default bound holds against a flood of clients.
    RateLimiter flooded(30, 60000);
    // Each key is a distinct string built from i in hexadecimal, and the count must stop at
    // kMaxClients.
    for (int i = 0; i < RateLimiter::kMaxClients + 5000; ++i)
        flooded.Allow(QStringLiteral("2001:db8:%1::/64").arg(i, 0, 16), i);
    EXPECT_EQ(flooded.TrackedAddresses(), RateLimiter::kMaxClients);
}

// Limit 50, window 1000 ms. Times 0 to 49 fill the window. At 1000 only the entry at 0 leaves, so
// one call passes. At 1001 the entry at 1 leaves. By 2100 the latest earlier time, 1001, is more
// than 1000 ms old.
TEST(RateLimiter, KeepsCountingExactlyAsItsTableOfTimesGrows)
{
    // A limit far above the first size of a client's table of times.
    RateLimiter limiter(50, 1000);
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(limiter.Allow("a", i)) << i;
    EXPECT_FALSE(limiter.Allow("a", 999));
    EXPECT_TRUE(limiter.Allow("a", 1000)); // the one of time 0 has left the window
    EXPECT_FALSE(limiter.Allow("a", 1000));
    EXPECT_TRUE(limiter.Allow("a", 1001));
    EXPECT_TRUE(limiter.Allow("a", 2100)); // every earlier one has left the window
}

// The fields are host, "-" for identity and user, the bracketed time with its offset, the quoted
// request line, the status, and the bytes, written as "-" when zero. In the request a quote and a
// backslash get a backslash, a non-ASCII byte becomes \xHH, and an empty line becomes "-".
TEST(AccessLog, WritesCommonLogFormatAndEscapesTheRequestLine)
{
    // A fixed UTC time keeps the expected line constant.
    const QDateTime when(QDate(2026, 3, 7), QTime(13, 5, 9), Qt::UTC);
    EXPECT_EQ(CommonLogLine("127.0.0.1", when, "GET /healthz HTTP/1.0", 200, 3),
              "127.0.0.1 - - [07/Mar/2026:13:05:09 +0000] \"GET /healthz HTTP/1.0\" 200 3\n");
    EXPECT_EQ(CommonLogLine("::1", when, "GET /a\"b\\c\xff HTTP/1.0", 400, 0),
              "::1 - - [07/Mar/2026:13:05:09 +0000] \"GET /a\\\"b\\\\c\\xff HTTP/1.0\" 400 -\n");
    EXPECT_EQ(CommonLogLine("10.1.2.3", when, "", 408, 0),
              "10.1.2.3 - - [07/Mar/2026:13:05:09 +0000] \"-\" 408 -\n");
}

TEST(HttpResponse, CarriesTheDateAsHttpWritesIt)
{
    // HTTP's date form: weekday, two-digit day, month name, year, time, then "GMT". The next case,
    // at an offset of 3600 seconds, turns 01:05:09 into 00:05:09 GMT.
    EXPECT_EQ(HttpDate(QDateTime(QDate(1994, 11, 6), QTime(8, 49, 37), Qt::UTC)), "Sun, 06 Nov 1994 08:49:37 GMT");
    // Another time zone is written in GMT.
    EXPECT_EQ(HttpDate(QDateTime(QDate(2026, 3, 7), QTime(1, 5, 9), QTimeZone(3600))), "Sat, 07 Mar 2026 00:05:09 GMT");
    // With a date given, Serialize writes the Date header straight after the status line.
    const QByteArray head = HttpResponse::Text(200, "ok\n").Serialize(false, "Sat, 07 Mar 2026 00:05:09 GMT");
    EXPECT_TRUE(head.startsWith("HTTP/1.1 200 OK\r\nDate: Sat, 07 Mar 2026 00:05:09 GMT\r\n"));
    // Without a given date, the current one.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    // The current time is read on both sides of Serialize to bracket the date it picks itself.
    const QByteArray now = HttpResponse::Text(200, "ok\n").Serialize(false);
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    // 8 is the length of "\r\nDate: ", so start lands on the first character of the value.
    const qsizetype start = now.indexOf("\r\nDate: ") + 8;
    const QByteArray date = now.mid(start, now.indexOf("\r\n", start) - start);
    bool matches = false;
    // Serialize may run across a second boundary, so any second from before to after is accepted.
    for (qint64 second = before; second <= after; ++second)
        matches = matches || date == HttpDate(QDateTime::fromSecsSinceEpoch(second, Qt::UTC));
    EXPECT_TRUE(matches) << date.toStdString();
}

TEST(ScorePage, EscapesNamesAndHasNoScript)
{
    ScoreLists lists;
    // The records read as name, score, time and address; both are given an address so the page can
    // be checked for leaking it.
    lists.lists = {{"allTime", "All time",
                    {{"<script>alert(1)</script>", 5, 0, "1.2.3.4"}, {"a&b \"c\" 'd'", 4, 0, "1.2.3.4"}}}};
    const QByteArray page = RenderScorePage(lists);
    // No "<script" may appear anywhere, neither from names nor from the page's own markup.
    EXPECT_FALSE(page.contains("<script"));
    EXPECT_TRUE(page.contains("&lt;script&gt;alert(1)&lt;/script&gt;"));
    // &, <, > and " become entities; the apostrophe becomes &#39;.
    EXPECT_TRUE(page.contains("a&amp;b &quot;c&quot; &#39;d&#39;"));
    EXPECT_TRUE(page.contains("no authentication"));
    EXPECT_FALSE(page.contains("1.2.3.4")); // addresses are never shown
}

TEST(ScorePage, KeepsEverySpaceOfANameVisibleAndNamesTheListLength)
{
    ScoreLists lists;
    // listLength is written into the page's heading, as in "The best 25 scores".
    lists.listLength = 25;
    lists.lists = {{"allTime", "All time", {{" Ann  B ", 5, 0, "1.2.3.4"}, {"Ann B", 4, 0, "1.2.3.4"}}}};
    const QByteArray page = RenderScorePage(lists);
    EXPECT_TRUE(page.contains("The best 25 scores")) << page.toStdString();
    // The name's text as stored, on a patch of its own that keeps spaces.
    EXPECT_TRUE(page.contains("<td class=\"name\"><span> Ann  B </span></td>"));
    // Spaces are kept as stored, not trimmed or collapsed, so " Ann  B " and "Ann B" stay
    // distinct. The span's white-space:break-spaces rule keeps the doubled and edge spaces visible
    // in the browser.
    EXPECT_TRUE(page.contains("<td class=\"name\"><span>Ann B</span></td>"));
    EXPECT_TRUE(page.contains("td.name span{white-space:break-spaces;background:"));
}

} // namespace
