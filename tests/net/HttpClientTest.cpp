// The client against a real server on the loopback interface.
#include "HttpClient.h"
#include "HttpError.h"
#include "HttpExchange.h"
#include "HttpResponseReader.h"
#include "LoopbackServer.h"
#include "support/LogCapture.h"

#include <QElapsedTimer>

#include <QFile>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace brickvault::net;

namespace {

using Behaviour = LoopbackServer::Behaviour;

const QByteArray kCommonTail =
    "Accept: www/source, text/html, video/mpeg, image/jpeg, image/x-tiff\r\n"
    "Accept: image/x-rgb, image/x-xbm, image/gif, */*, application/postscript\r\n"
    "Referer: Harbrook Highscore submit\r\n"
    "Content-type: application/x-www-form-urlencoded\r\n"
    "\r\n";

// The message of the HttpError a request ends with, or "" when it succeeds.
std::string FailureOf(HttpClient& http, const QString& url)
{
    try {
        http.Get(url);
        return "";
    } catch (const HttpError& error) {
        return error.what();
    }
}

QString Local(const LoopbackServer& server, const char* target)
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(server.port()).arg(target);
}

// Waits for something the server side sees after the client is done.
bool EventuallyTrue(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 10000);
}

} // namespace

TEST(HttpClient, SendsExactlyTheDirectRequest)
{
    LoopbackServer server(Behaviour::Answer);
    HttpClient http;
    http.Get(Local(server, "/php/score.php/?action=add&game=Brickvault&name=Top%20Player&score=1234"));
    ASSERT_EQ(server.connections(), 1);
    EXPECT_EQ(server.requests()[0],
              "GET /php/score.php/?action=add&game=Brickvault&name=Top%20Player&score=1234 HTTP/1.0\r\n"
              "Host: 127.0.0.1\r\n" + kCommonTail);
}

TEST(HttpClient, SendsExactlyTheProxyRequest)
{
    LoopbackServer proxy(Behaviour::Answer);
    HttpClient http;
    http.proxy = "127.0.0.1";
    http.proxyPort = proxy.port();
    const QString address = "http://scores.brickvault.example/php/score.php/?action=add&score=1";
    http.Get(address);
    ASSERT_EQ(proxy.connections(), 1);
    EXPECT_EQ(proxy.requests()[0],
              "GET " + address.toLatin1() + " HTTP/1.0\r\n"
              "Proxy-Connection: Keep-Alive\r\n"
              "Host: scores.brickvault.example\r\n" + kCommonTail);
}

TEST(HttpClient, ExplicitPortIsConnectedToButLeftOffTheHostLine)
{
    LoopbackServer server(Behaviour::Answer);
    HttpClient http;
    http.Get(QStringLiteral("http://localhost:%1/x").arg(server.port()));
    ASSERT_EQ(server.connections(), 1);
    EXPECT_TRUE(server.requests()[0].startsWith("GET /x HTTP/1.0\r\nHost: localhost\r\nAccept: "));
}

TEST(HttpClient, HostNameIsLookedUpAndDottedIPv4IsNot)
{
    LoopbackServer server(Behaviour::Answer);
    HttpClient http;
    // The network module logs each host-name lookup it starts.
    brickvault::testing::LogCapture log(QStringLiteral("brickvault.net.debug=true"));
    const QString lookup = QStringLiteral("brickvault.net.debug: looking up host");
    http.Get(Local(server, "/"));
    EXPECT_EQ(log.Count(lookup), 0) << log.All().toStdString();
    http.Get(QStringLiteral("http://localhost:%1/").arg(server.port()));
    EXPECT_EQ(log.Count(lookup), 1) << log.All().toStdString();
}

TEST(HttpClient, EmptyProxyMeansDirectAndIgnoresTheProxyPort)
{
    LoopbackServer server(Behaviour::Answer);
    HttpClient http;
    http.proxy = "";
    http.proxyPort = 99999;
    http.Get(Local(server, "/d"));
    ASSERT_EQ(server.connections(), 1);
    EXPECT_TRUE(server.requests()[0].startsWith("GET /d HTTP/1.0\r\n"));
}

TEST(HttpClient, HttpsAndNonNumericPortFailBeforeAnythingIsSent)
{
    LoopbackServer server(Behaviour::Answer);
    HttpClient http;
    EXPECT_THROW(http.Get(QStringLiteral("https://127.0.0.1:%1/").arg(server.port())), HttpError);
    EXPECT_THROW(http.Get("http://127.0.0.1:port/"), HttpError);
    EXPECT_THROW(http.Get(""), HttpError);
    // Also through a proxy: the address is checked before connecting.
    http.proxy = "127.0.0.1";
    http.proxyPort = server.port();
    EXPECT_THROW(http.Get("https://scores.brickvault.example/"), HttpError);
    EXPECT_EQ(server.connections(), 0);
}

TEST(HttpClient, ProxyPortAbove65535FailsInsteadOfWrapping)
{
    LoopbackServer proxy(Behaviour::Answer);
    HttpClient http;
    http.proxy = "127.0.0.1";
    http.proxyPort = 65536 + proxy.port(); // its low 16 bits name the proxy
    EXPECT_THROW(http.Get("http://scores.brickvault.example/"), HttpError);
    http.proxyPort = 0;
    EXPECT_THROW(http.Get("http://scores.brickvault.example/"), HttpError);
    EXPECT_EQ(proxy.connections(), 0);
}

TEST(HttpClient, RefusedConnectionFails)
{
    HttpClient http;
    EXPECT_THROW(http.Get(QStringLiteral("http://127.0.0.1:%1/").arg(UnusedLoopbackPort())),
                 HttpError);
}

TEST(HttpClient, UnknownHostFails)
{
    HttpClient http;
    http.timeout = 3000;
    EXPECT_THROW(http.Get("http://no-such-host.invalid/"), HttpError);
}

TEST(HttpClient, SilentServerFailsAfterTheLimitAndTheUiKeepsRunning)
{
    LoopbackServer server(Behaviour::NeverAnswer);
    HttpClient http;
    http.timeout = 300;
    int ticks = 0;
    QTimer other;
    QObject::connect(&other, &QTimer::timeout, [&] { ++ticks; });
    other.start(10);
    QElapsedTimer clock;
    clock.start();
    EXPECT_THROW(http.Get(Local(server, "/")), HttpError);
    EXPECT_GE(clock.elapsed(), 290);
    EXPECT_GT(ticks, 0); // other handlers ran while it waited
    ASSERT_EQ(server.connections(), 1);
    EXPECT_TRUE(server.requests()[0].endsWith("\r\n\r\n"));
    EXPECT_TRUE(EventuallyTrue([&] { return server.closedConnections() == 1; }));
}

TEST(HttpClient, CloseWithoutAByteSucceeds)
{
    LoopbackServer server(Behaviour::CloseWithoutAnswer);
    HttpClient http;
    EXPECT_NO_THROW(http.Get(Local(server, "/")));
    EXPECT_EQ(server.connections(), 1);
}

TEST(HttpClient, ResetAtAnyPointOfTheResponseFails)
{
    // A reset is not the server's orderly end of the response, whether it
    // comes before a byte, inside the status line, inside the head or
    // inside a body that only the close could have ended.
    for (const char* partial : {"", "HTTP/1.0 2", "HTTP/1.0 200 OK\r\nServer: test\r\nX-Ha",
                                "HTTP/1.0 200 OK\r\nServer: test\r\n",
                                "HTTP/1.0 200 OK\r\n\r\npart of a bo"}) {
        LoopbackServer server(Behaviour::ResetAfterAnswer, partial);
        HttpClient http;
        EXPECT_THROW(http.Get(Local(server, "/")), HttpError) << partial;
        EXPECT_EQ(server.connections(), 1) << partial;
    }
}

TEST(HttpClient, OrderlyCloseAtAnyPointOfTheResponseSucceeds)
{
    // The same cut-off answers ended by an orderly close are responses.
    for (const char* partial : {"HTTP/1.0 2", "HTTP/1.0 200 OK\r\nServer: test\r\nX-Ha",
                                "HTTP/1.0 200 OK\r\n\r\npart of a bo"}) {
        LoopbackServer server(Behaviour::Answer, partial);
        HttpClient http;
        EXPECT_NO_THROW(http.Get(Local(server, "/"))) << partial;
    }
}

TEST(HttpClient, ResetThroughAProxyFails)
{
    LoopbackServer proxy(Behaviour::ResetAfterAnswer, "");
    HttpClient http;
    http.proxy = "127.0.0.1";
    http.proxyPort = proxy.port();
    EXPECT_THROW(http.Get("http://scores.brickvault.example/php/score.php/?x=1"), HttpError);
    EXPECT_EQ(proxy.connections(), 1);
}

TEST(HttpClient, ErrorStatusesAreNotFailures)
{
    for (const char* answer : {"HTTP/1.0 404 Not Found\r\n\r\nnope",
                               "HTTP/1.1 500 Internal Server Error\r\nX: y\r\n\r\n",
                               "HTTP/1.0 200 OK\r\n\r\n", "nonsense"}) {
        LoopbackServer server(Behaviour::Answer, answer);
        HttpClient http;
        EXPECT_NO_THROW(http.Get(Local(server, "/"))) << answer;
    }
}

TEST(HttpClient, CompleteContentLengthEndsAKeptAliveResponse)
{
    // A proxy honouring Keep-Alive answers and leaves the connection open.
    // With a limit far above how long this takes, a client that waited for
    // the close would fail after the limit instead of succeeding.
    LoopbackServer proxy(Behaviour::AnswerAndKeepOpen,
                         "HTTP/1.0 200 OK\r\nContent-Length: 5\r\nConnection: keep-alive\r\n\r\nhello");
    HttpClient http;
    http.timeout = 60000;
    http.proxy = "127.0.0.1";
    http.proxyPort = proxy.port();
    EXPECT_NO_THROW(http.Get("http://scores.brickvault.example/php/score.php/?x=1"));
    EXPECT_TRUE(EventuallyTrue([&] { return proxy.closedConnections() == 1; }));
}

// A head without a Content-Length leaves only the close to end the body.
// A server that holds the connection open instead has still answered:
// when the body's limit (or the whole request's) runs out, the answer ends
// there, silently, and the connection is closed. A body that stops short
// of the length its head gave is a failure still.
TEST(HttpClient, AnAnswerWithoutLengthHeldOpenEndsAsCompleteAtTheLimit)
{
    struct Case {
        const char* what;
        LoopbackServer::Behaviour behaviour;
        QByteArray answer;
        int timeout;
        int wholeTimeout;
        std::string failure;
    };
    const Case cases[] = {
        {"a short body, then nothing", Behaviour::AnswerAndKeepOpen, "HTTP/1.0 200 OK\r\n\r\nhello", 300,
         120000, ""},
        {"the head alone", Behaviour::AnswerAndKeepOpen, "HTTP/1.0 200 OK\r\nServer: x\r\n\r\n", 300,
         120000, ""},
        {"a body without end", Behaviour::EndlessBody, {}, 300, 120000, ""},
        {"the whole request's limit first", Behaviour::AnswerAndKeepOpen, "HTTP/1.0 200 OK\r\n\r\nhello",
         60000, 400, ""},
        {"a body short of its length", Behaviour::AnswerAndKeepOpen,
         "HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\nhello", 300, 120000, "body timed out"},
        {"a head not yet ended", Behaviour::AnswerAndKeepOpen, "HTTP/1.0 200 OK\r\nServer: x\r\n", 300,
         120000, "header line timed out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackServer server(c.behaviour, c.answer);
        HttpClient http;
        http.timeout = c.timeout;
        http.wholeTimeout = c.wholeTimeout;
        QElapsedTimer clock;
        clock.start();
        std::string failure;
        {
            brickvault::testing::LogCapture log;
            failure = FailureOf(http, Local(server, "/"));
            if (c.failure.empty()) {
                EXPECT_EQ(log.Count("brickvault.net.warning"), 0) << log.All().toStdString();
            }
        }
        EXPECT_EQ(failure, c.failure);
        EXPECT_GE(clock.elapsed(), std::min(c.timeout, c.wholeTimeout)) << "it waited for the close first";
        EXPECT_TRUE(EventuallyTrue([&] { return server.closedConnections() == 1; }));
    }
}

TEST(HttpClient, HeadersThatNeverEndFailAfterTheLimit)
{
    LoopbackServer server(Behaviour::AnswerAndKeepOpen, "HTTP/1.0 200 OK\r\nX-Half: ");
    HttpClient http;
    http.timeout = 300;
    EXPECT_THROW(http.Get(Local(server, "/")), HttpError);
}

TEST(HttpClient, AHeadOfFiveHundredHeaderLinesIsRead)
{
    // About 10 KiB of head: any number of ordinary header lines is fine.
    QByteArray head = "HTTP/1.0 200 OK\r\n";
    for (int i = 1; i <= 500; ++i)
        head += "X-Line: " + QByteArray::number(i) + "\r\n";
    LoopbackServer server(Behaviour::Answer, head + "\r\nthanks");
    HttpClient http;
    EXPECT_EQ(FailureOf(http, Local(server, "/")), "");
    EXPECT_EQ(server.connections(), 1);
}

namespace {
// Peak and current resident memory of this process, in bytes.
qint64 StatusValue(const char* key)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}
} // namespace

TEST(HttpClient, HeadSentSteadilyWithoutEndFailsAtTheOverallLimit)
{
    // Each line comes well within its own limit: only the limit of the
    // whole request ends it, long after the head has passed 64 KiB. The
    // server would give up after a million lines.
    LoopbackServer server(Behaviour::TrickleHeaders);
    server.trickleLines = 1000000;
    server.trickleLineBytes = 1024;
    HttpClient http;
    http.wholeTimeout = 1500;
    EXPECT_EQ(FailureOf(http, Local(server, "/")), "request took longer than its overall limit");
    EXPECT_TRUE(EventuallyTrue([&] { return server.closedConnections() == 1; }));
    EXPECT_GT(server.headerLinesSent() * 1024, 2 * 64 * 1024);
}

TEST(HttpClient, AHeadOfHundredsOfMegabytesIsReadInBoundedMemory)
{
    // 256 MiB of header lines, then the fields the client uses, then a
    // body of the length given there on a connection held open: only the
    // length, read after all the rest, can end this answer.
    LoopbackServer server(Behaviour::BigHead);
    server.bigHeadBytes = 256ll * 1024 * 1024;
    server.bigHeadEnd = "Content-Length: 6\r\n\r\nthanks";
    const qint64 residentBefore = StatusValue("VmRSS:");
    ASSERT_GT(residentBefore, 0);
    HttpClient http;
    http.timeout = 60000;
    EXPECT_EQ(FailureOf(http, Local(server, "/")), "");
    EXPECT_GE(server.headBytesSent(), server.bigHeadBytes);
    // Had the head been kept, the peak would have grown by its whole size.
    EXPECT_LT(StatusValue("VmHWM:"), residentBefore + 64ll * 1024 * 1024);
    EXPECT_TRUE(EventuallyTrue([&] { return server.closedConnections() == 1; }));
}

TEST(HttpClient, WholeRequestEndsAtItsOverallLimit)
{
    // Thirty header lines, 100 ms apart: each phase limit is far off and
    // the line cap is not reached, but the whole request takes 3 s, past
    // its overall limit.
    LoopbackServer server(Behaviour::TrickleHeaders);
    server.trickleLines = 30;
    server.trickleIntervalMs = 100;
    HttpClient http;
    EXPECT_EQ(http.wholeTimeout, 120000);
    http.wholeTimeout = 500;
    EXPECT_EQ(FailureOf(http, Local(server, "/")), "request took longer than its overall limit");
    EXPECT_LT(server.headerLinesSent(), 30);
}

TEST(HttpClient, OverallLimitSpansTheRedirectsOfOneRequest)
{
    // Every answer is a redirect taking about 200 ms: each exchange alone is
    // well within 500 ms, the chain of six is not.
    LoopbackServer server(Behaviour::TrickleHeaders);
    server.trickleStatusLine = "HTTP/1.0 307 Again\r\nLocation: /again\r\n";
    server.trickleLines = 2;
    server.trickleIntervalMs = 100;
    HttpClient http;
    http.wholeTimeout = 500;
    EXPECT_EQ(FailureOf(http, Local(server, "/")), "request took longer than its overall limit");
    EXPECT_GE(server.connections(), 2);
}

TEST(HttpClient, AbortEndsARunningRequestAtOnce)
{
    LoopbackServer server(Behaviour::NeverAnswer);
    HttpClient http;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (server.connections() == 1)
            http.Abort();
    });
    poll.start(5);
    EXPECT_EQ(FailureOf(http, Local(server, "/")), "request aborted"); // not the 25 s limit
    poll.stop();
    // An abort outside a request does not spoil the next one.
    LoopbackServer working(Behaviour::Answer);
    http.Abort();
    EXPECT_NO_THROW(http.Get(Local(working, "/")));
}

TEST(HttpClient, BodyIsDiscardedNotKept)
{
    LoopbackServer server(Behaviour::BigBody);
    server.bigBodyBytes = 256ll * 1024 * 1024;
    const qint64 residentBefore = StatusValue("VmRSS:");
    ASSERT_GT(residentBefore, 0);
    HttpClient http;
    EXPECT_NO_THROW(http.Get(Local(server, "/")));
    EXPECT_GE(server.bodyBytesSent(), server.bigBodyBytes);
    // Had the body been kept, the peak would have grown by its whole size.
    EXPECT_LT(StatusValue("VmHWM:"), residentBefore + 64ll * 1024 * 1024);
}

TEST(HttpClient, FollowsRedirectsToLocationAndStopsAfterFive)
{
    LoopbackServer server(Behaviour::Answer);
    const QByteArray loop = "HTTP/1.0 302 Found\r\nLocation: /again\r\n\r\n";
    server.setAnswers({loop});
    HttpClient http;
    EXPECT_THROW(http.Get(Local(server, "/first")), HttpError);
    ASSERT_EQ(server.connections(), 1 + HttpClient::kMaxRedirects);
    EXPECT_TRUE(server.requests()[0].startsWith("GET /first "));
    for (int i = 1; i < server.connections(); ++i)
        EXPECT_TRUE(server.requests()[i].startsWith("GET /again ")) << i;
}

TEST(HttpClient, RedirectToAnAbsoluteHttpAddressIsFollowed)
{
    LoopbackServer target(Behaviour::Answer);
    LoopbackServer server(Behaviour::Answer,
                          "HTTP/1.0 301 Moved\r\nLocation: " + Local(target, "/new?x=1").toLatin1()
                              + "\r\n\r\n");
    HttpClient http;
    EXPECT_NO_THROW(http.Get(Local(server, "/old")));
    EXPECT_EQ(server.connections(), 1);
    ASSERT_EQ(target.connections(), 1);
    EXPECT_TRUE(target.requests()[0].startsWith("GET /new?x=1 HTTP/1.0\r\nHost: 127.0.0.1\r\n"));
}

TEST(HttpClient, RedirectThroughAProxyGoesToTheProxyAgain)
{
    LoopbackServer proxy(Behaviour::Answer);
    proxy.setAnswers({"HTTP/1.0 302 Found\r\nLocation: http://other.example/y z\r\n\r\n",
                      "HTTP/1.0 200 OK\r\n\r\n"});
    HttpClient http;
    http.proxy = "127.0.0.1";
    http.proxyPort = proxy.port();
    EXPECT_NO_THROW(http.Get("http://first.example/x"));
    ASSERT_EQ(proxy.connections(), 2);
    EXPECT_TRUE(proxy.requests()[1].startsWith(
        "GET http://other.example/y%20z HTTP/1.0\r\nProxy-Connection: Keep-Alive\r\nHost: other.example\r\n"));
}

namespace {

const char kScoreTarget[] = "/php/score.php/?action=add&game=Brickvault&name=Top%20Player&score=1234";

// How many of the server's requests sent the score.
int ScoreRequests(const LoopbackServer& server)
{
    int count = 0;
    for (const QByteArray& request : server.requests())
        count += request.startsWith(QByteArray("GET ") + kScoreTarget + " ") ? 1 : 0;
    return count;
}

} // namespace

TEST(HttpClient, OnlyALocationIsEverFollowedAndTheScoreIsSentOnce)
{
    // A server that stored the score may answer with any redirect status;
    // the score must reach it once, and the request ends as a success.
    for (int status = 299; status <= 309; ++status) {
        for (const bool withLocation : {true, false}) {
            const QByteArray statusLine = "HTTP/1.0 " + QByteArray::number(status) + " Moved\r\n";
            LoopbackServer server(Behaviour::Answer);
            server.setAnswers({statusLine + (withLocation ? "Location: /done\r\n" : "") + "\r\n",
                               "HTTP/1.0 200 OK\r\n\r\n"});
            HttpClient http;
            const std::string what = statusLine.trimmed().toStdString()
                + (withLocation ? " with Location" : " without Location");
            EXPECT_EQ(FailureOf(http, Local(server, kScoreTarget)), "") << what;
            EXPECT_EQ(ScoreRequests(server), 1) << what;
            const bool followed =
                withLocation && (status == 300 || status == 301 || status == 302 || status == 303
                                 || status == 307 || status == 308);
            ASSERT_EQ(server.connections(), followed ? 2 : 1) << what;
            if (followed) {
                EXPECT_EQ(server.requests()[1].toStdString(),
                          ("GET /done HTTP/1.0\r\nHost: 127.0.0.1\r\n" + kCommonTail).toStdString())
                    << what;
            }
        }
    }
}

TEST(HttpClient, LocationIsResolvedAgainstTheRequestAndEncoded)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/done", "/done"},
        {"/done page?name=Top Player", "/done%20page?name=Top%20Player"},
        {"done.php", "/php/score.php/done.php"},
        {"../list?at=3", "/php/list?at=3"},
        {"./a/../b/./c", "/php/score.php/b/c"},
        {"?page=2#top", "/php/score.php/?page=2"},
        {"/caf\xe9 #top", "/caf%E9%20"},
        {"http://127.0.0.1:PORT/abs path", "/abs%20path"},
        {"HTTP://127.0.0.1:PORT", "/"},
        {"//127.0.0.1:PORT/other/../x", "/x"},
    };
    for (const auto& [pattern, target] : cases) {
        LoopbackServer server(Behaviour::Answer);
        const QByteArray location =
            QByteArray(pattern).replace("PORT", QByteArray::number(server.port()));
        server.setAnswers({"HTTP/1.0 303 See Other\r\nLocation: " + location + "\r\n\r\n",
                           "HTTP/1.0 200 OK\r\n\r\n"});
        HttpClient http;
        EXPECT_EQ(FailureOf(http, Local(server, kScoreTarget)), "") << pattern;
        ASSERT_EQ(server.connections(), 2) << pattern;
        EXPECT_EQ(server.requests()[1].toStdString(),
                  ("GET " + QByteArray(target) + " HTTP/1.0\r\nHost: 127.0.0.1\r\n" + kCommonTail)
                      .toStdString())
            << pattern;
    }
}

TEST(HttpClient, LocationThatCannotBeFollowedEndsTheRequestAsTheAnswer)
{
    // Another scheme, a broken address or control characters (which could
    // smuggle a header line into the next request): the redirect itself is
    // the server's answer, and nothing more is sent.
    for (const QByteArray& pattern :
         {QByteArray("https://127.0.0.1:PORT/"), QByteArray("ftp://127.0.0.1/x"),
          QByteArray("mailto:scores@example.com"), QByteArray("http://127.0.0.1:port/x"),
          QByteArray("http:/x"), QByteArray("/again\rInjected: yes"), QByteArray("/again\x01"),
          QByteArray("/a\x7f"), QByteArray("/a\tb"), QByteArray("http://127.0.0.1:PORT/x\ry")}) {
        LoopbackServer server(Behaviour::Answer);
        const QByteArray location =
            QByteArray(pattern).replace("PORT", QByteArray::number(server.port()));
        server.setAnswers({"HTTP/1.0 302 Found\r\nLocation: " + location + "\r\n\r\n",
                           "HTTP/1.0 200 OK\r\n\r\n"});
        HttpClient http;
        EXPECT_EQ(FailureOf(http, Local(server, "/first")), "") << location.toStdString();
        EXPECT_EQ(server.connections(), 1) << location.toStdString();
    }
}
