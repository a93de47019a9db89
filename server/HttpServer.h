#pragma once
// A small HTTP/1.x server over QTcpServer with the limits a public server
// needs: a bounded request head, a time limit on each connection from its
// opening to its close, and a bounded number of open connections (one over
// the bound gets a 503 and is closed). Each connection carries one request
// and is closed after the answer. Every request is logged as one line.
#include "HttpRequestReader.h"
#include "HttpResponse.h"

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

#include <functional>

class QTcpSocket;

struct HttpServerLimits {
    int maxConnections = 256;
    int requestTimeoutMs = 10000;
    int maxHeadBytes = 8192;
};

class HttpServer : public QObject {
public:
    // Takes the answer to one request, at once or later on the event loop;
    // dropped when the connection has gone by then.
    using Reply = std::function<void(const HttpResponse&)>;
    // Handles one request and calls reply once; clientAddress is the peer's
    // IP address as text.
    using Handler = std::function<void(const HttpRequest&, const QString& clientAddress, const Reply& reply)>;
    using LogSink = std::function<void(const QByteArray& line)>;

    HttpServer(HttpServerLimits limits, Handler handler, LogSink log);

    bool Listen(const QHostAddress& address, quint16 port);
    QString errorString() const { return server_.errorString(); }
    QHostAddress address() const { return server_.serverAddress(); }
    quint16 port() const { return server_.serverPort(); }
    int openConnections() const { return open_; }
    void Close() { server_.close(); }

private:
    void AcceptPending();
    // busy: over the connection bound; answered with a 503 at once.
    void Serve(QTcpSocket* socket, bool busy);
    void Answer(QTcpSocket* socket, const QByteArray& requestLine, const HttpResponse& response,
                bool headOnly);
    void Log(QTcpSocket* socket, const QByteArray& requestLine, int status, qint64 bodyBytes);

    HttpServerLimits limits_;
    Handler handler_;
    LogSink log_;
    int open_ = 0; // before server_: its sockets count down as they go
    QTcpServer server_;
};

// The peer's address as text, an IPv4 address mapped into IPv6 written as
// plain IPv4.
QString ClientAddressText(const QHostAddress& address);
