// What the score request writes to the log (category brickvault.net): the
// cause of each failed request with the host, port and path it went to,
// never the query that holds the player's name; nothing at all for a
// request that works, unless debug lines are asked for.
#include "HttpClient.h"
#include "HttpError.h"
#include "LoopbackServer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace brickvault::net;

using brickvault::testing::LogCapture;

namespace {

struct FailedRequest {
    const char* name;     // of the test case
    bool viaProxy;        // through a proxy on a port nobody listens on
    const char* address;  // %1: a loopback port nobody listens on (%2: the proxy's, the same)
    const char* warning;  // how the one line logged starts; %1 and %2 as above
};

const FailedRequest kFailedRequests[] = {
    {"RefusedConnection", false, "http://127.0.0.1:%1/php/score.php/?action=add&name=Secret+Player",
     "brickvault.net.warning: request to 127.0.0.1:%1/php/score.php/ directly failed: connection failed: "},
    {"RefusedProxy", true, "http://scores.brickvault.example/php/score.php/?name=Secret+Player",
     "brickvault.net.warning: request to scores.brickvault.example:80/php/score.php/ through the proxy "
     "127.0.0.1:%2 failed: connection failed: "},
    {"AddressNotUnderstood", false, "http://scores.brickvault.example:x%1/php/?name=Secret+Player",
     "brickvault.net.warning: request to (address not understood) directly failed: port is not a number: "},
};

void PrintTo(const FailedRequest& request, std::ostream* out) { *out << request.name; }

QString WithPort(const char* text, quint16 port)
{
    return QString::fromLatin1(text).replace(QLatin1String("%1"), QString::number(port))
        .replace(QLatin1String("%2"), QString::number(port));
}

class FailedRequestLog : public testing::TestWithParam<FailedRequest> {};

} // namespace

TEST_P(FailedRequestLog, NamesTheCauseAndWhereButNotTheQuery)
{
    const FailedRequest& c = GetParam();
    const quint16 unused = UnusedLoopbackPort();
    HttpClient http;
    http.timeout = 5000;
    if (c.viaProxy) {
        http.proxy = QStringLiteral("127.0.0.1");
        http.proxyPort = unused;
    }
    LogCapture log; // the default rules: warnings only
    EXPECT_THROW(http.Get(WithPort(c.address, unused)), HttpError);
    ASSERT_EQ(log.lines().size(), 1) << log.All().toStdString();
    EXPECT_TRUE(log.lines()[0].startsWith(WithPort(c.warning, unused)))
        << log.All().toStdString();
    EXPECT_FALSE(log.All().contains(QStringLiteral("Secret"))) << log.All().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Requests, FailedRequestLog, testing::ValuesIn(kFailedRequests),
                         [](const testing::TestParamInfo<FailedRequest>& info) {
                             return std::string(info.param.name);
                         });

TEST(NetLog, AWorkingRequestLogsNothingByDefaultAndItsStepsOnDemand)
{
    LoopbackServer server(LoopbackServer::Behaviour::Answer);
    const QString address = QStringLiteral("http://localhost:%1/php/score.php/?name=Secret+Player").arg(server.port());
    HttpClient http;
    {
        LogCapture quiet;
        http.Get(address);
        EXPECT_TRUE(quiet.lines().isEmpty()) << quiet.All().toStdString();
    }
    LogCapture debug(QStringLiteral("brickvault.*.debug=true"));
    http.Get(address);
    EXPECT_EQ(debug.Count(QStringLiteral("brickvault.net.debug: looking up host \"localhost\"")), 1)
        << debug.All().toStdString();
    EXPECT_EQ(debug.Count(QStringLiteral("brickvault.net.debug: connecting to \"127.0.0.1\" port %1")
                              .arg(server.port())),
              1)
        << debug.All().toStdString();
    EXPECT_FALSE(debug.All().contains(QStringLiteral("Secret"))) << debug.All().toStdString();
}
