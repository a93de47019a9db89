#pragma once
// The score request's HTTP/1.0 client: one GET of an address, directly or
// through an HTTP proxy, with the request lines fixed byte for byte.
//
// Get() returns once a response has been read to its end, whatever its
// status (200, 404 and 500 alike; a close without a byte counts as a
// response too). Every failure throws HttpError. While it waits it runs a
// local event loop, so the user interface stays alive; callers must guard
// against their own handlers running again meanwhile.
//
// Redirects (status 299..399) are followed at most kMaxRedirects times, each
// on a new connection: 300, 301 and 302 go to the Location address (an
// absolute http address or a path on the same server), the others repeat
// the same GET. A redirect to anything but http, a redirect without a
// Location, or one redirect too many fails. Cookies are ignored.
#include <QString>

class HttpClient {
public:
    // Server port used when the address names none; 0 means 80.
    int Port = 0;
    // Limit in milliseconds for each waiting phase: lookup, connecting,
    // the status line, each header line, and the whole body.
    int TimeOut = 25000;
    // Proxy host name or dotted IPv4 address; empty for a direct request.
    QString Proxy;
    // The proxy's TCP port; a value outside 1..65535 fails the request.
    int ProxyPort = 0;
    QString Referer = QStringLiteral("Harbrook Highscore submit");

    static constexpr int kMaxRedirects = 5;

    void Get(const QString& url);
};
