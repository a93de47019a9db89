/*
 * Runs a scripted HTTP peer for tests: Accept registers each new connection, Received collects its
 * bytes, and Respond acts once per connection, as soon as the header block has ended. Each
 * connection's index ties together its slot in requests_ and answered_, and picks its answer from
 * answers_. Some behaviours send in steps. FeedBody and FeedHead run again on every bytesWritten
 * and keep the send queue short. Trickle reschedules itself on a timer. The byte and line counters
 * and headEndSent_ are shared by all connections of one server.
 */
#include "LoopbackServer.h"

#include <QHostAddress>
#include <QTimer>

#include <sys/socket.h>

LoopbackServer::LoopbackServer(Behaviour behaviour, QByteArray answer)
    : behaviour_(behaviour), answers_{std::move(answer)}
{
    connect(&server_, &QTcpServer::newConnection, this, &LoopbackServer::Accept);
    // Port 0 lets the system choose a free port, which port() then reports; because listening
    // starts here, a client can connect as soon as the object exists.
    server_.listen(QHostAddress::LocalHost, 0); // listening before any client starts
}

void LoopbackServer::Accept()
{
    // One newConnection signal may stand for several queued connections, so the loop takes them
    // all.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(this);
        // requests_ and answered_ grow together, so this index names the same connection in both,
        // and connections() is simply their size.
        const int index = static_cast<int>(requests_.size());
        requests_.append(QByteArray());
        answered_.append(false);
        connect(socket, &QTcpSocket::readyRead, this, [=, this] { Received(socket, index); });
        connect(socket, &QTcpSocket::disconnected, this, [this] { ++closed_; });
        // Bytes that came in before readyRead was connected are handled now, so a request that is
        // already complete gets its answer without waiting for more input.
        if (socket->bytesAvailable() > 0)
            Received(socket, index);
    }
}

void LoopbackServer::Received(QTcpSocket* socket, int index)
{
    // Bytes are added even after the answer, so the record holds everything the client ever sent
    // on this connection.
    requests_[index] += socket->readAll();
    // The answer goes out once, when the blank line that ends the headers is seen; any request
    // body is not waited for.
    if (answered_[index] || !requests_[index].contains("\r\n\r\n"))
        return;
    answered_[index] = true;
    Respond(socket, index);
}

void LoopbackServer::Respond(QTcpSocket* socket, int index)
{
    // With answers {A, B}, connection 0 gets A, connection 1 gets B, and connection 2 and every
    // later one get B again.
    const QByteArray& answer = answers_.at(qMin<qsizetype>(index, answers_.size() - 1));
    switch (behaviour_) {
    case Behaviour::Answer:
        socket->write(answer);
        socket->disconnectFromHost();
        break;
    case Behaviour::AnswerAndKeepOpen:
        socket->write(answer);
        break;
    case Behaviour::CloseWithoutAnswer:
        socket->disconnectFromHost();
        break;
    case Behaviour::NeverAnswer:
        break;
    case Behaviour::EndlessBody:
    case Behaviour::BigBody:
        // No Content-Length is sent, so under HTTP/1.0 the body lasts until the connection closes.
        socket->write("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n");
        connect(socket, &QTcpSocket::bytesWritten, this, [=, this] { FeedBody(socket); });
        FeedBody(socket);
        break;
    case Behaviour::ResetAfterAnswer:
        socket->write(answer);
        // abort() throws away unsent bytes, so the answer is pushed to the socket first.
        socket->flush();
        ResetSoon(socket);
        break;
    case Behaviour::TrickleHeaders:
        socket->write(trickleStatusLine);
        Trickle(socket, 0);
        break;
    case Behaviour::BigHead:
        socket->write("HTTP/1.0 200 OK\r\n");
        connect(socket, &QTcpSocket::bytesWritten, this, [=, this] { FeedHead(socket); });
        FeedHead(socket);
        break;
    }
}

// Gives the client a moment to take in what was sent, then closes with a
// zero linger time, which makes the kernel send a reset instead of a FIN.
void LoopbackServer::ResetSoon(QTcpSocket* socket)
{
    // The socket is the timer's context, so the callback does not run once the socket has been
    // destroyed.
    QTimer::singleShot(50, socket, [socket] {
        // Linger on with a time of zero.
        const linger hard{1, 0};
        ::setsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard,
                     sizeof hard);
        socket->abort();
    });
}

void LoopbackServer::Trickle(QTcpSocket* socket, int linesSent)
{
    // Ends the chain once the client has gone.
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    if (linesSent == trickleLines) {
        socket->write("\r\n");
        socket->disconnectFromHost();
        return;
    }
    QByteArray line = "X-Line: " + QByteArray::number(linesSent + 1);
    // Pads each line to trickleLineBytes, CRLF included: with 30, "X-Line: 1" (9 bytes) gets 19
    // 'p's plus CRLF. With the default 0, qMax keeps the padding at none.
    line += QByteArray(qMax<qsizetype>(0, trickleLineBytes - line.size() - 2), 'p') + "\r\n";
    socket->write(line);
    ++headerLinesSent_;
    QTimer::singleShot(trickleIntervalMs, socket, [=, this] { Trickle(socket, linesSent + 1); });
}

void LoopbackServer::FeedBody(QTcpSocket* socket)
{
    static const QByteArray chunk(64 * 1024, 'x');
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    // Keeps about four chunks (256 KiB) queued and tops up on each bytesWritten, so an endless
    // body does not fill memory.
    while (socket->bytesToWrite() < 4 * chunk.size()) {
        // The check comes before each write of a whole chunk, so with bigBodyBytes = 100000 two
        // chunks (131072 bytes) are sent before the close.
        if (behaviour_ == Behaviour::BigBody && bodyBytesSent_ >= bigBodyBytes) {
            socket->disconnectFromHost();
            return;
        }
        socket->write(chunk);
        bodyBytesSent_ += chunk.size();
    }
}

// Header lines of 1 KiB in 64 KiB pieces, written as the client takes them.
void LoopbackServer::FeedHead(QTcpSocket* socket)
{
    static const QByteArray lines = [] {
        // 7 + 1015 + 2 = 1024 bytes per line; 64 lines make one 64 KiB piece.
        const QByteArray line = "X-Pad: " + QByteArray(1024 - 9, 'p') + "\r\n";
        return line.repeated(64);
    }();
    // headEndSent_ is a single flag for the whole server, so after bigHeadEnd has gone out, later
    // bytesWritten calls do nothing.
    if (socket->state() != QAbstractSocket::ConnectedState || headEndSent_)
        return;
    while (socket->bytesToWrite() < 4 * lines.size()) {
        // Whole pieces only: the default 1 MiB is 16 pieces, and any other size is rounded up to a
        // multiple of 64 KiB.
        if (headBytesSent_ >= bigHeadBytes) {
            socket->write(bigHeadEnd);
            headEndSent_ = true;
            return;
        }
        socket->write(lines);
        headBytesSent_ += lines.size();
    }
}

quint16 UnusedLoopbackPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}
