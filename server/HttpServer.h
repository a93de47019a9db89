#pragma once
// A small HTTP/1.x server over QTcpServer with the limits a public server
// needs: a bounded request head, a time limit on each connection from its
// opening to its close, and a bounded number of open connections, in all
// and from one client (one over a bound gets a 503 and is closed at once).
// Each connection carries one request and is closed after the answer.
// Every request is logged as one line, with the client's address: the
// peer's, or behind a trusted proxy the one it forwards (see ClientAddress).
#include "Acceptor.h"
#include "ClientAddress.h"
#include "ConnectionLimits.h"
#include "HttpRequestReader.h"
#include "HttpResponse.h"

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

#include <functional>
#include <memory>

class QTcpSocket;

namespace brickvault::server {

struct HttpServerLimits {
    int maxConnections = 256;
    int requestTimeoutMs = 10000;
    int maxHeadBytes = 8192;
    int maxConnectionsPerClient = 32; // an address, or an IPv6 /64; trusted proxies are not bound
};

class HttpServer : public QObject {
public:
    // Takes the answer to one request, at once or later on the event loop;
    // dropped when the connection has gone by then.
    using Reply = std::function<void(const HttpResponse&)>;
    // Handles one request and calls reply once; clientAddress is the client's
    // IP address as text.
    using Handler = std::function<void(const HttpRequest&, const QString& clientAddress, const Reply& reply)>;
    using LogSink = std::function<void(const QByteArray& line)>;

    HttpServer(HttpServerLimits limits, Handler handler, LogSink log);
    ~HttpServer() override;

    // Peers whose X-Forwarded-For names the client.
    void SetTrustedProxies(TrustedProxies proxies) { trustedProxies_ = std::move(proxies); }
    // Where the server says what happens to it beyond single requests.
    void SetNoticeSink(Acceptor::Notice notice) { notice_ = std::move(notice); }

    bool Listen(const QHostAddress& address, quint16 port);
    QString errorString() const { return server_.errorString(); }
    QHostAddress address() const { return server_.serverAddress(); }
    quint16 port() const { return server_.serverPort(); }
    void Close();

private:
    void TakeConnection(qintptr descriptor);
    // busy: over a connection bound; answered with a 503 and closed at once.
    void Serve(QTcpSocket* socket, const QHostAddress& peer, bool busy);
    // closeAtOnce: close as soon as the answer is out, without waiting for
    // the client to close its side.
    void Answer(QTcpSocket* socket, const QString& client, const QByteArray& requestLine,
                const HttpResponse& response, bool headOnly, bool closeAtOnce = false);
    void Log(const QString& client, const QByteArray& requestLine, int status, qint64 bodyBytes);

    HttpServerLimits limits_;
    Handler handler_;
    LogSink log_;
    Acceptor::Notice notice_;
    TrustedProxies trustedProxies_;
    // Before server_: its sockets count down as they go.
    ConnectionLimits connections_;
    bool stopping_ = false;
    std::unique_ptr<Acceptor> acceptor_;
    QTcpServer server_;
};

} // namespace brickvault::server
