// The HTTP server inside this process, with a handler that holds its
// answers, for what a separate process cannot show: which connections are
// waiting for their answer when a new one comes.
#include "HttpServer.h"

#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace brickvault::server;

namespace {

// Everything the server sends on socket, until it closes.
QByteArray AnswerOn(QTcpSocket& socket)
{
    QByteArray bytes;
    const bool closed = QTest::qWaitFor(
        [&] {
            bytes += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        },
        10000);
    return closed ? bytes + socket.readAll() : QByteArray("(not closed) ") + bytes;
}

TEST(HttpServer, AnswersBusyWhenEveryPlaceWaitsForItsAnswerAndStillAnswersThose)
{
    QList<HttpServer::Reply> held;
    HttpServer server(HttpServerLimits{.maxConnections = 2, .requestTimeoutMs = 60000},
                      [&held](const HttpRequest&, const QString&, const HttpServer::Reply& reply) {
                          held.append(reply);
                      },
                      {});
    ASSERT_TRUE(server.Listen(QHostAddress(QHostAddress::LocalHost), 0));
    std::vector<std::unique_ptr<QTcpSocket>> waiting;
    for (int i = 0; i < 2; ++i) {
        waiting.push_back(std::make_unique<QTcpSocket>());
        waiting.back()->connectToHost(QHostAddress(QHostAddress::LocalHost), server.port());
        waiting.back()->write("GET / HTTP/1.0\r\n\r\n");
    }
    ASSERT_TRUE(QTest::qWaitFor([&held] { return held.size() == 2; }, 10000));

    // No connection is idle: the new one gets no place.
    QTcpSocket late;
    late.connectToHost(QHostAddress(QHostAddress::LocalHost), server.port());
    const QByteArray refused = AnswerOn(late);
    EXPECT_TRUE(refused.startsWith("HTTP/1.1 503 ")) << refused.toStdString();
    EXPECT_TRUE(refused.endsWith("\r\n\r\nserver busy\n")) << refused.toStdString();

    for (int i = 0; i < 2; ++i)
        held[i](HttpResponse::Text(200, "answer " + QByteArray::number(i) + '\n'));
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(AnswerOn(*waiting[std::size_t(i)]).endsWith("answer " + QByteArray::number(i) + '\n')) << i;
}

} // namespace
