#pragma once
// A small HTTP/1.x server over QTcpServer with the limits a public server
// needs: a bounded request head, a time limit on each connection from its
// opening to its close, and a bounded number of open connections, in all
// and from one client (see ConnectionLimits: when every place is taken, the
// connection idle for longest makes room; a client beyond its own bound
// gets a 503 and is closed at once). Each connection carries one request
// and is closed after the answer. Every request is logged as one line, with
// the client's address: the peer's, or behind a trusted proxy the one it
// forwards (see ClientAddress).
#include "AccessLog.h"
#include "Acceptor.h"
#include "ClientAddress.h"
#include "ConnectionLimits.h"
#include "HttpRequestReader.h"
#include "HttpResponse.h"
#include "WarningThrottle.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

#include <chrono>
#include <functional>
#include <memory>

class QTcpSocket;

namespace brickvault::server {

struct HttpServerLimits {
    int maxConnections = 256;
    int requestTimeoutMs = 10000;
    int maxHeadBytes = 8192;
    int maxConnectionsPerClient = 8; // an address, or an IPv6 /64; trusted proxies are not bound
};

class HttpServer : public QObject {
public:
    // Takes the answer to one request, at once or later on the event loop;
    // dropped when the connection has gone by then.
    using Reply = std::function<void(const HttpResponse&)>;
    // Handles one request and calls reply once; clientAddress is the client's
    // IP address as text.
    using Handler = std::function<void(const HttpRequest&, const QString& clientAddress, const Reply& reply)>;
    using LogSink = std::function<void(const AccessEntry& entry)>;

    // How often at most the server says that a peer it does not trust sent
    // X-Forwarded-For (a reverse proxy left out of --trusted-proxy).
    static constexpr std::chrono::hours kUntrustedForwardNotice{1};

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

    // Connections open now, and of those the ones that only wait for their
    // client.
    int openConnections() const { return connections_.open(); }
    int idleConnections() const { return connections_.idle(); }

private:
    struct Connection;
    using ConnectionPtr = std::shared_ptr<Connection>;

    void TakeConnection(qintptr descriptor);
    // Frees a place for a new connection from client where the bounds allow
    // it; whether the connection fits then (Serve), or which bound it is over.
    ConnectionLimits::Verdict MakeRoom(const QString& client);
    // refusal: the outcome word of a connection over a bound, answered with
    // a 503 and closed at once; null for one that is served.
    void Serve(const ConnectionPtr& connection, const char* refusal);
    void Read(const ConnectionPtr& connection);
    // entry: who asked what, for the log. closeAtOnce: close as soon as the
    // answer is out, without waiting for the client to close its side.
    void Answer(const ConnectionPtr& connection, AccessEntry entry, const HttpResponse& response, bool headOnly,
                bool closeAtOnce = false);
    // Closes the connection when its client has closed it and it has nothing
    // more to answer; whether it did.
    bool CloseIfClientLeft(Connection& connection);
    // Closes an idle connection to make room: one still without its request
    // gets a 503 first.
    void GiveUpPlace(Connection& connection);
    // Its descriptor is closed: it counts no more.
    void Closed(Connection& connection);
    void NoteUntrustedForward(const QString& peer);
    void Log(const AccessEntry& entry);

    HttpServerLimits limits_;
    Handler handler_;
    LogSink log_;
    Acceptor::Notice notice_;
    TrustedProxies trustedProxies_;
    WarningThrottle untrustedForward_{kUntrustedForwardNotice};
    // Before server_: its sockets count down as they go.
    ConnectionLimits connections_;
    QHash<ConnectionLimits::Id, ConnectionPtr> open_; // the ones counted
    ConnectionLimits::Id lastId_ = 0;
    bool stopping_ = false;
    std::unique_ptr<Acceptor> acceptor_;
    QTcpServer server_;
};

} // namespace brickvault::server
