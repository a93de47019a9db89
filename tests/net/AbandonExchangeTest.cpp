// A request that is waiting can be abandoned at once, for a program that
// has to quit: it fails like any other request.
#include "HttpClient.h"
#include "HttpError.h"
#include "HttpExchange.h"
#include "LoopbackServer.h"

#include <QTimer>

#include <gtest/gtest.h>

TEST(AbandonExchange, AWaitingRequestFailsAsAbandoned)
{
    LoopbackServer server(LoopbackServer::Behaviour::NeverAnswer);
    HttpClient http;
    http.TimeOut = 10 * 60 * 1000; // only the abandon can end the wait
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (server.connections() > 0)
            AbandonRunningHttpExchanges();
    });
    poll.start();
    try {
        http.Get(QStringLiteral("http://127.0.0.1:%1/php/score.php/").arg(server.port()));
        FAIL() << "the request should fail";
    } catch (const HttpError& e) {
        EXPECT_STREQ(e.what(), "request abandoned");
    }
}

TEST(AbandonExchange, NothingRunningIsANoOpAndLaterRequestsWork)
{
    AbandonRunningHttpExchanges();
    LoopbackServer server(LoopbackServer::Behaviour::Answer);
    HttpClient http;
    EXPECT_NO_THROW(http.Get(QStringLiteral("http://127.0.0.1:%1/").arg(server.port())));
}
