#include "HttpServer.h"

#include "AccessLog.h"

#include <QDateTime>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

#include <sys/socket.h>
#include <unistd.h>

namespace brickvault::server {

HttpServer::HttpServer(HttpServerLimits limits, Handler handler, LogSink log)
    : limits_(limits),
      handler_(std::move(handler)),
      log_(std::move(log)),
      connections_(limits.maxConnections, limits.maxConnectionsPerClient)
{
}

HttpServer::~HttpServer()
{
    stopping_ = true;
    Close();
}

bool HttpServer::Listen(const QHostAddress& address, quint16 port)
{
    if (!server_.listen(address, port))
        return false;
    // Connections are taken as they come, by the acceptor rather than by
    // QTcpServer, which keeps retrying when it cannot accept (out of
    // descriptors) and so spins. More than the bounds are answered at once
    // with a 503 rather than left waiting in the kernel's queue.
    server_.pauseAccepting();
    acceptor_ = std::make_unique<Acceptor>(
        server_.socketDescriptor(), [this](qintptr descriptor) { TakeConnection(descriptor); },
        [this](const QString& text) {
            if (notice_)
                notice_(text);
        });
    return true;
}

void HttpServer::Close()
{
    acceptor_.reset(); // stops watching the descriptor before it is closed
    server_.close();
}

void HttpServer::TakeConnection(qintptr descriptor)
{
    auto* socket = new QTcpSocket(&server_);
    if (!socket->setSocketDescriptor(descriptor)) {
        ::close(int(descriptor));
        delete socket;
        return;
    }
    const QHostAddress peer = Unmapped(socket->peerAddress());
    // A trusted proxy speaks for many clients: only the total bounds it.
    const QString client = trustedProxies_.Contains(peer) ? QString() : AddressGroup(peer);
    const ConnectionLimits::Verdict verdict = connections_.Open(client);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QObject::destroyed, this, [this, client] {
        connections_.Close(client);
        if (!stopping_ && acceptor_)
            acceptor_->DescriptorFreed();
    });
    // Qt stops taking bytes from the kernel once this much waits unread.
    socket->setReadBufferSize(limits_.maxHeadBytes + 4096);
    Serve(socket, peer, verdict != ConnectionLimits::Verdict::Serve);
}

void HttpServer::Serve(QTcpSocket* socket, const QHostAddress& peer, bool busy)
{
    auto reader = std::make_shared<HttpRequestReader>(limits_.maxHeadBytes);
    auto answered = std::make_shared<bool>(busy);
    const QString peerText = AddressText(peer);

    // One limit for the whole exchange, so neither a slow sender nor a
    // client that never reads its answer holds a connection for long.
    auto* timer = new QTimer(socket);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, socket, [this, socket, reader, answered, peerText] {
        if (!*answered)
            Log(peerText, reader->PartialRequestLine(), 408, 0);
        socket->abort();
    });
    timer->start(limits_.requestTimeoutMs);

    if (busy) {
        Answer(socket, peerText, QByteArray(), HttpResponse::Text(503, "server busy\n"), false, true);
        return;
    }

    auto read = [this, socket, reader, answered, peer, peerText] {
        if (*answered)
            return;
        const QByteArray bytes = socket->peek(socket->bytesAvailable());
        const HttpRequestReader::State state = reader->Feed(bytes);
        if (state == HttpRequestReader::State::NeedMore) {
            socket->skip(bytes.size());
            return;
        }
        *answered = true;
        // Qt takes the end of the client's input for a full close and drops
        // whatever answer it has not yet sent. A client may well end its
        // input right after its request, so the socket reads nothing more
        // until the answer is out: the request's last bytes stay unread, and
        // a read buffer that is full takes nothing from the kernel.
        socket->setReadBufferSize(socket->bytesAvailable());
        if (state == HttpRequestReader::State::Failed) {
            Answer(socket, peerText, reader->PartialRequestLine(),
                   HttpResponse::Text(reader->failureStatus(), reader->failureReason() + '\n'), false);
            return;
        }
        const HttpRequest& request = reader->request();
        const QString client = AddressText(ResolveClient(peer, request.HeaderValues("X-Forwarded-For"), trustedProxies_));
        // The answer may come after the connection has gone (a submission
        // waits for the database).
        const QPointer<QTcpSocket> guarded(socket);
        auto replied = std::make_shared<bool>(false);
        const Reply reply = [this, guarded, replied, client, requestLine = request.RequestLine(),
                             headOnly = request.method == "HEAD"](const HttpResponse& response) {
            if (*replied)
                return;
            *replied = true;
            if (guarded)
                Answer(guarded, client, requestLine, response, headOnly);
        };
        try {
            handler_(request, client, reply);
        } catch (const std::exception&) {
            reply(HttpResponse::Text(500, "internal error\n"));
        }
    };
    connect(socket, &QTcpSocket::readyRead, socket, read);
    connect(socket, &QTcpSocket::disconnected, socket, [this, reader, answered, peerText] {
        // The client gave up halfway through its request.
        if (!*answered && !reader->PartialRequestLine().isEmpty()) {
            *answered = true;
            Log(peerText, reader->PartialRequestLine(), 400, 0);
        }
    });
    if (socket->bytesAvailable() > 0)
        read();
}

void HttpServer::Answer(QTcpSocket* socket, const QString& client, const QByteArray& requestLine,
                        const HttpResponse& response, bool headOnly, bool closeAtOnce)
{
    Log(client, requestLine, response.status, headOnly ? 0 : response.body.size());
    // Closing a socket that still holds unread bytes resets the connection,
    // and a reset can destroy the answer before the client has read it. So
    // the answer is followed by a half close, and whatever the client still
    // sends is read and dropped until it closes its side (or time is up).
    // A connection over a bound is not worth that wait: it drops what has
    // come so far and closes at once.
    connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
    auto shutDown = std::make_shared<bool>(false);
    const qint64 readBufferSize = limits_.maxHeadBytes + 4096;
    connect(socket, &QTcpSocket::bytesWritten, socket, [socket, shutDown, closeAtOnce, readBufferSize] {
        if (*shutDown || socket->bytesToWrite() > 0)
            return;
        *shutDown = true;
        const int descriptor = int(socket->socketDescriptor());
        ::shutdown(descriptor, SHUT_WR);
        if (closeAtOnce) {
            char sink[4096];
            for (int i = 0; i < 16 && ::recv(descriptor, sink, sizeof sink, MSG_DONTWAIT) > 0; ++i) {
            }
            socket->abort();
            return;
        }
        socket->setReadBufferSize(readBufferSize); // reads again, to drop
        socket->readAll();
    });
    socket->write(response.Serialize(headOnly));
    // Most answers fit into the kernel's send buffer: handed over at once.
    socket->flush();
}

void HttpServer::Log(const QString& client, const QByteArray& requestLine, int status, qint64 bodyBytes)
{
    if (log_)
        log_(CommonLogLine(client, QDateTime::currentDateTimeUtc(), requestLine, status, bodyBytes));
}

} // namespace brickvault::server
