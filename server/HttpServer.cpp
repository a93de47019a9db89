#include "HttpServer.h"

#include "AccessLog.h"

#include <QDateTime>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

#include <sys/socket.h>

QString ClientAddressText(const QHostAddress& address)
{
    bool isIPv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIPv4);
    return isIPv4 ? QHostAddress(ipv4).toString() : address.toString();
}

HttpServer::HttpServer(HttpServerLimits limits, Handler handler, LogSink log)
    : limits_(limits), handler_(std::move(handler)), log_(std::move(log))
{
    // Connections are taken as they come; more than the bound are answered
    // at once with a 503 rather than left waiting in the kernel's queue.
    server_.setMaxPendingConnections(64);
    connect(&server_, &QTcpServer::newConnection, this, &HttpServer::AcceptPending);
}

bool HttpServer::Listen(const QHostAddress& address, quint16 port)
{
    return server_.listen(address, port);
}

void HttpServer::AcceptPending()
{
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        ++open_;
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [this] { --open_; });
        // Qt stops taking bytes from the kernel once this much waits unread.
        socket->setReadBufferSize(limits_.maxHeadBytes + 4096);
        Serve(socket, open_ > limits_.maxConnections);
    }
}

void HttpServer::Serve(QTcpSocket* socket, bool busy)
{
    auto reader = std::make_shared<HttpRequestReader>(limits_.maxHeadBytes);
    auto answered = std::make_shared<bool>(busy);

    // One limit for the whole exchange, so neither a slow sender nor a
    // client that never reads its answer holds a connection for long.
    auto* timer = new QTimer(socket);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, socket, [this, socket, reader, answered] {
        if (!*answered)
            Log(socket, reader->PartialRequestLine(), 408, 0);
        socket->abort();
    });
    timer->start(limits_.requestTimeoutMs);

    if (busy) {
        Answer(socket, QByteArray(), HttpResponse::Text(503, "server busy\n"), false);
        return;
    }

    auto read = [this, socket, reader, answered] {
        if (*answered)
            return;
        const HttpRequestReader::State state = reader->Feed(socket->readAll());
        if (state == HttpRequestReader::State::NeedMore)
            return;
        *answered = true;
        if (state == HttpRequestReader::State::Failed) {
            Answer(socket, reader->PartialRequestLine(),
                   HttpResponse::Text(reader->failureStatus(), reader->failureReason() + '\n'), false);
            return;
        }
        const HttpRequest& request = reader->request();
        // The answer may come after the connection has gone (a submission
        // waits for the database).
        const QPointer<QTcpSocket> guarded(socket);
        auto replied = std::make_shared<bool>(false);
        const Reply reply = [this, guarded, replied, requestLine = request.RequestLine(),
                             headOnly = request.method == "HEAD"](const HttpResponse& response) {
            if (*replied)
                return;
            *replied = true;
            if (guarded)
                Answer(guarded, requestLine, response, headOnly);
        };
        try {
            handler_(request, ClientAddressText(socket->peerAddress()), reply);
        } catch (const std::exception&) {
            reply(HttpResponse::Text(500, "internal error\n"));
        }
    };
    connect(socket, &QTcpSocket::readyRead, socket, read);
    connect(socket, &QTcpSocket::disconnected, socket, [this, socket, reader, answered] {
        // The client gave up halfway through its request.
        if (!*answered && !reader->PartialRequestLine().isEmpty()) {
            *answered = true;
            Log(socket, reader->PartialRequestLine(), 400, 0);
        }
    });
    if (socket->bytesAvailable() > 0)
        read();
}

void HttpServer::Answer(QTcpSocket* socket, const QByteArray& requestLine,
                        const HttpResponse& response, bool headOnly)
{
    Log(socket, requestLine, response.status, headOnly ? 0 : response.body.size());
    // Closing a socket that still holds unread bytes resets the connection,
    // and a reset can destroy the answer before the client has read it. So
    // the answer is followed by a half close, and whatever the client still
    // sends is read and dropped until it closes its side (or time is up).
    connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
    auto shutDown = std::make_shared<bool>(false);
    connect(socket, &QTcpSocket::bytesWritten, socket, [socket, shutDown] {
        if (!*shutDown && socket->bytesToWrite() == 0) {
            *shutDown = true;
            ::shutdown(int(socket->socketDescriptor()), SHUT_WR);
        }
    });
    socket->write(response.Serialize(headOnly));
    socket->readAll();
}

void HttpServer::Log(QTcpSocket* socket, const QByteArray& requestLine, int status, qint64 bodyBytes)
{
    if (log_)
        log_(CommonLogLine(ClientAddressText(socket->peerAddress()), QDateTime::currentDateTimeUtc(),
                           requestLine, status, bodyBytes));
}
