#pragma once
// The command line of brickvault-scores and its defaults.
#include "ClientAddress.h"
#include "Network.h"

#include <QHostAddress>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace brickvault::server {

struct ServerOptions {
    QHostAddress listenAddress = QHostAddress(QHostAddress::LocalHost);
    quint16 listenPort = 8080;
    QString databaseUrl;                  // "sqlite:PATH" or "postgresql://..."
    int maxConnections = 256;             // open connections at once
    int maxConnectionsPerClient = 8;      // of those, from one address (IPv6: one /64)
    TrustedProxies trustedProxies;        // peers whose X-Forwarded-For is believed
    int rateLimitPerMinute = 30;          // submissions from one address
    int requestTimeoutMs = 10000;         // whole request, from accept to close
    int maxHeadBytes = 8192;              // request line and headers together
    std::optional<std::int32_t> maxScore; // higher scores are refused; none when empty
    NetworkSet metricsFrom;               // beyond loopback and the trusted proxies
};

struct ParsedOptions {
    std::optional<ServerOptions> options; // empty when the program should stop
    QString message;                      // help text or the error
    bool isError = false;
};

// Reads an environment variable; injected so tests need not touch the
// process environment.
using EnvironmentLookup = std::function<QString(const char*)>;

// Parses arguments (argv without the program name). --help gives the help
// text as message and no options.
ParsedOptions ParseServerOptions(const QStringList& arguments, const EnvironmentLookup& env);

// "ADDRESS:PORT", "[IPv6]:PORT" or ":PORT"; false when it is not one.
// "[::]" and an empty address take both IPv4 and IPv6, "0.0.0.0" IPv4 only.
bool ParseListenAddress(const QString& text, QHostAddress& address, quint16& port);

// The embedded database when --database is not given: $STATE_DIRECTORY
// (set by systemd; its first entry) or the XDG data folder.
QString DefaultDatabaseUrl(const EnvironmentLookup& env);

QString ServerHelpText();

} // namespace brickvault::server
