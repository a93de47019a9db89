#include "HttpServer.h"

#include <QDateTime>
#include <QTcpSocket>
#include <QTimer>

#include <cerrno>
#include <memory>

#include <sys/socket.h>
#include <unistd.h>

namespace brickvault::server {

// Where a connection is in its one exchange.
enum class Phase {
    Reading,   // waits for its request: idle
    Answering, // its request is taken, its answer not yet all handed over
    Finished,  // nothing more to send; waits for the client's close: idle
};

struct HttpServer::Connection {
    explicit Connection(int maxHeadBytes) : reader(maxHeadBytes) {}

    ConnectionLimits::Id id = 0;
    QTcpSocket* socket = nullptr; // valid until closed
    QHostAddress peer;
    QString peerText;
    HttpRequestReader reader;
    Phase phase = Phase::Reading;
    bool closed = false;
};

namespace {

// Reads and drops what waits on the descriptor, a bounded amount.
void Drain(int descriptor)
{
    char sink[4096];
    for (int i = 0; i < 16 && ::recv(descriptor, sink, sizeof sink, MSG_DONTWAIT) > 0; ++i) {
    }
}

// Whether the client has ended its side of the connection (or reset it).
// With dropWaiting, what it sent before that is read and dropped; without,
// bytes still waiting mean it may still be sending.
bool ClientEnded(int descriptor, bool dropWaiting)
{
    char sink[4096];
    for (int i = 0; i < 16; ++i) {
        const ssize_t got = ::recv(descriptor, sink, dropWaiting ? sizeof sink : 1,
                                   MSG_DONTWAIT | (dropWaiting ? 0 : MSG_PEEK));
        if (got == 0)
            return true;
        if (got < 0)
            return errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
        if (!dropWaiting)
            return false;
    }
    return false;
}

} // namespace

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
    auto connection = std::make_shared<Connection>(limits_.maxHeadBytes);
    connection->id = ++lastId_;
    connection->socket = socket;
    connection->peer = Unmapped(socket->peerAddress());
    connection->peerText = AddressText(connection->peer);
    // A trusted proxy speaks for many clients: only the total bounds it.
    const QString client = trustedProxies_.Contains(connection->peer) ? QString() : AddressGroup(connection->peer);
    const ConnectionLimits::Verdict verdict = MakeRoom(client);
    const bool fits = verdict == ConnectionLimits::Verdict::Serve;
    if (fits) {
        connections_.Open(connection->id, client);
        open_.insert(connection->id, connection);
    }
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // Qt says disconnected when it closes the descriptor, whoever began;
    // destroyed covers a socket deleted while open (the server stopping).
    connect(socket, &QTcpSocket::disconnected, this, [this, connection] { Closed(*connection); });
    connect(socket, &QObject::destroyed, this, [this, connection] { Closed(*connection); });
    // Qt stops taking bytes from the kernel once this much waits unread.
    socket->setReadBufferSize(limits_.maxHeadBytes + 4096);
    Serve(connection, fits                                            ? nullptr
                      : verdict == ConnectionLimits::Verdict::OverClient ? outcome::kClientLimit
                                                                         : outcome::kServerFull);
}

ConnectionLimits::Verdict HttpServer::MakeRoom(const QString& client)
{
    using Verdict = ConnectionLimits::Verdict;
    if (connections_.Check(client) == Verdict::OverClient) {
        // Connections this client has already closed, where the end has not
        // been read yet, hold it back no longer.
        for (const ConnectionLimits::Id id : connections_.From(client))
            if (const ConnectionPtr connection = open_.value(id))
                CloseIfClientLeft(*connection);
    }
    if (connections_.Check(client) == Verdict::OverTotal) {
        if (const auto idle = connections_.LongestIdle())
            if (const ConnectionPtr connection = open_.value(*idle))
                GiveUpPlace(*connection);
    }
    return connections_.Check(client);
}

bool HttpServer::CloseIfClientLeft(Connection& connection)
{
    // A client may end its side right after its request and still wait for
    // the answer; only a connection that has nothing more to answer closes.
    if (connection.closed || connection.phase == Phase::Answering)
        return false;
    if (!ClientEnded(int(connection.socket->socketDescriptor()), connection.phase == Phase::Finished))
        return false;
    connection.socket->abort();
    return true;
}

void HttpServer::GiveUpPlace(Connection& connection)
{
    if (CloseIfClientLeft(connection))
        return;
    const int descriptor = int(connection.socket->socketDescriptor());
    if (connection.phase == Phase::Reading) {
        connection.phase = Phase::Finished;
        const HttpResponse busy = HttpResponse::Text(503, "server busy\n");
        Log(AccessEntry{.client = connection.peerText,
                        .requestLine = connection.reader.PartialRequestLine(),
                        .status = busy.status,
                        .bodyBytes = busy.body.size(),
                        .outcome = outcome::kEvicted});
        connection.socket->write(busy.Serialize(false));
        connection.socket->flush(); // a fresh connection's send buffer takes it whole
    }
    // Nothing unread may stay behind, or the close would reset the
    // connection and could destroy the answer before the client reads it.
    ::shutdown(descriptor, SHUT_WR);
    Drain(descriptor);
    connection.socket->abort();
}

void HttpServer::Closed(Connection& connection)
{
    if (connection.closed)
        return;
    connection.closed = true;
    // The client ended the connection before its request was whole: one
    // line that says so (499, as nginx writes it); nothing was answered.
    if (connection.phase == Phase::Reading && !stopping_ && !connection.reader.PartialRequestLine().isEmpty())
        Log(AccessEntry{.client = connection.peerText,
                        .requestLine = connection.reader.PartialRequestLine(),
                        .status = 499,
                        .outcome = outcome::kClientClosed});
    connection.phase = Phase::Finished;
    connections_.Close(connection.id);
    open_.remove(connection.id);
    if (!stopping_ && acceptor_)
        acceptor_->DescriptorFreed();
}

void HttpServer::Serve(const ConnectionPtr& connection, const char* refusal)
{
    // One limit for the whole exchange, so neither a slow sender nor a
    // client that never reads its answer holds a connection for long.
    auto* timer = new QTimer(connection->socket);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, connection->socket, [this, connection] {
        // One line for a request the time ran out on (408, as nginx writes
        // it); nothing is sent.
        if (connection->phase == Phase::Reading) {
            connection->phase = Phase::Finished;
            Log(AccessEntry{.client = connection->peerText,
                            .requestLine = connection->reader.PartialRequestLine(),
                            .status = 408,
                            .outcome = outcome::kTimeout});
        }
        connection->socket->abort();
    });
    timer->start(limits_.requestTimeoutMs);

    if (refusal) {
        connection->phase = Phase::Answering;
        HttpResponse busy = HttpResponse::Text(503, "server busy\n");
        busy.outcome = refusal;
        Answer(connection, AccessEntry{.client = connection->peerText}, busy, false, true);
        return;
    }
    connect(connection->socket, &QTcpSocket::readyRead, connection->socket, [this, connection] { Read(connection); });
    if (connection->socket->bytesAvailable() > 0)
        Read(connection);
}

void HttpServer::Read(const ConnectionPtr& connection)
{
    if (connection->phase != Phase::Reading)
        return;
    QTcpSocket* socket = connection->socket;
    const QByteArray bytes = socket->peek(socket->bytesAvailable());
    const HttpRequestReader::State state = connection->reader.Feed(bytes);
    if (state == HttpRequestReader::State::NeedMore) {
        socket->skip(bytes.size());
        return;
    }
    connection->phase = Phase::Answering;
    connections_.SetIdle(connection->id, false);
    // Qt takes the end of the client's input for a full close and drops
    // whatever answer it has not yet sent. A client may well end its input
    // right after its request, so the socket reads nothing more until the
    // answer is out: the request's last bytes stay unread, and a read buffer
    // that is full takes nothing from the kernel.
    socket->setReadBufferSize(socket->bytesAvailable());
    const HttpRequestReader& reader = connection->reader;
    if (state == HttpRequestReader::State::Failed) {
        Answer(connection, AccessEntry{.client = connection->peerText, .requestLine = reader.PartialRequestLine()},
               HttpResponse::Text(reader.failureStatus(), reader.failureReason() + '\n'), false);
        return;
    }
    const HttpRequest& request = reader.request();
    const QList<QByteArray> forwardedFor = request.HeaderValues("X-Forwarded-For");
    if (!forwardedFor.isEmpty() && !trustedProxies_.Contains(connection->peer))
        NoteUntrustedForward(connection->peerText);
    const QString client = AddressText(ResolveClient(connection->peer, forwardedFor, trustedProxies_));
    // The proxy is logged beside the client it names.
    const QString proxy = client != connection->peerText ? connection->peerText : QString();
    // The answer may come after the connection has gone (a submission
    // waits for the database).
    auto replied = std::make_shared<bool>(false);
    const Reply reply = [this, connection, replied,
                         entry = AccessEntry{.client = client, .proxy = proxy, .requestLine = request.RequestLine()},
                         headOnly = request.method == "HEAD"](const HttpResponse& response) {
        if (*replied)
            return;
        *replied = true;
        if (!connection->closed)
            Answer(connection, entry, response, headOnly);
    };
    try {
        handler_(request, client, reply);
    } catch (const std::exception&) {
        reply(HttpResponse::Text(500, "internal error\n"));
    }
}

void HttpServer::Answer(const ConnectionPtr& connection, AccessEntry entry, const HttpResponse& response,
                        bool headOnly, bool closeAtOnce)
{
    entry.status = response.status;
    entry.bodyBytes = headOnly ? 0 : response.body.size();
    entry.outcome = response.outcome;
    entry.name = response.name;
    Log(entry);
    // Closing a socket that still holds unread bytes resets the connection,
    // and a reset can destroy the answer before the client has read it. So
    // the answer is followed by a half close, and whatever the client still
    // sends is read and dropped until it closes its side (or time is up).
    // A connection over a bound is not worth that wait: it drops what has
    // come so far and closes at once.
    QTcpSocket* socket = connection->socket;
    connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
    const qint64 readBufferSize = limits_.maxHeadBytes + 4096;
    connect(socket, &QTcpSocket::bytesWritten, socket, [this, connection, closeAtOnce, readBufferSize] {
        QTcpSocket* socket = connection->socket;
        if (connection->phase != Phase::Answering || socket->bytesToWrite() > 0)
            return;
        connection->phase = Phase::Finished;
        const int descriptor = int(socket->socketDescriptor());
        ::shutdown(descriptor, SHUT_WR);
        if (closeAtOnce) {
            Drain(descriptor);
            socket->abort();
            return;
        }
        // From here on it only waits for the client: idle, and the first to
        // make room when every place is taken.
        connections_.SetIdle(connection->id, true);
        socket->setReadBufferSize(readBufferSize); // reads again, to drop
        socket->readAll();
    });
    socket->write(response.Serialize(headOnly));
    // Most answers fit into the kernel's send buffer: handed over at once.
    socket->flush();
}

void HttpServer::NoteUntrustedForward(const QString& peer)
{
    const std::optional<QString> line = untrustedForward_.Add(
        QStringLiteral("untrusted X-Forwarded-For"),
        QStringLiteral("X-Forwarded-For from %1 ignored: that peer is no trusted proxy, so it counts as the "
                       "client (a reverse proxy in front of this server must be named with --trusted-proxy); "
                       "said at most once an hour")
            .arg(peer));
    if (line && notice_)
        notice_(*line);
}

void HttpServer::Log(const AccessEntry& entry)
{
    if (log_)
        log_(entry);
}

} // namespace brickvault::server
