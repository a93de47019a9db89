#pragma once
// The score request's HTTP/1.0 client: one GET of an address, directly or
// through an HTTP proxy, with the request lines fixed byte for byte.
//
// Get() returns once a response has been read to its end, whatever its
// status (200, 404 and 500 alike; an orderly close without a byte counts as
// a response too). A reset of the connection, or any other socket error
// while sending or receiving, is a failure: only the server's orderly close
// ends a response. Every failure throws HttpError. While it waits it runs a
// local event loop, so the user interface stays alive; callers must guard
// against their own handlers running again meanwhile.
//
// An answer of status 300, 301, 302, 303, 307 or 308 with a Location that
// can be followed (see HttpRedirect.h) leads to a GET of that address, on a
// new connection, at most kMaxRedirects times in a row; one more fails.
// Every other answer ends the request as a success, redirect statuses
// included: a request is never repeated except to follow a Location, so a
// server that stored the score never gets it twice. Cookies are ignored.
//
// Besides the limit of each phase, the whole request, redirects included,
// ends as a failure once wholeTimeout has passed: each header line restarts
// its own limit, so without it a server sending header lines steadily would
// keep the request going for ever. A head of any size is read (with bounded
// memory, see HttpResponseReader.h). One wait is not a failure: an answer
// whose head came whole without a Content-Length ends only with the close,
// and when the server holds the connection open instead, the body's limit
// (or the whole request's) ends it as a complete answer; the server has
// the request by then.
#include "HttpExchange.h"

#include <QString>

namespace brickvault::net {

class HttpClient {
public:
    // Limit in milliseconds for each waiting phase: lookup, connecting,
    // the status line, each header line, and the whole body.
    int timeout = 25000;
    // Proxy host name or dotted IPv4 address; empty for a direct request.
    QString proxy;
    // The proxy's TCP port; a value outside 1..65535 fails the request.
    int proxyPort = 0;
    QString referer = QStringLiteral("Harbrook Highscore submit");
    // Limit in milliseconds for the whole request, counted from the call
    // of Get(), redirects and all phases included.
    int wholeTimeout = 120000;

    static constexpr int kMaxRedirects = 5;

    void Get(const QString& url);

    // Ends a running Get() at once as a failure (it throws HttpError);
    // meant for handlers that run while Get() waits, such as a request to
    // quit the program. Does nothing when no request runs.
    void Abort();

private:
    // Get() itself: the requests from url on, following redirects; target
    // always names the address being asked.
    void Follow(const QString& url, bool viaProxy, std::uint16_t checkedProxyPort,
                const QDeadlineTimer& wholeDeadline, QString& target);

    HttpAbortSwitch abortSwitch_;
    bool running_ = false;
};

} // namespace brickvault::net
