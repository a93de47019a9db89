#pragma once
// One request on one new TCP connection: find the host's IPv4 address,
// connect, send the request bytes, read the response to its end. Every
// waiting phase has its own time limit and waits in a local event loop, so
// the user interface keeps running meanwhile. Throws HttpError on every
// failure; the connection is closed on every way out.
#include <QByteArray>
#include <QString>
#include <cstdint>

struct HttpResponseSummary {
    int status = 0;
    QByteArray location;
};

// How many host-name lookups have been started so far; a dotted IPv4
// host must not start one.
int HostLookupsStarted();

HttpResponseSummary RunHttpExchange(const QString& host, std::uint16_t port,
                                    const QByteArray& request, int timeoutMs);

// Ends every exchange that is waiting right now with an HttpError, the same
// as any failed request; for a program that has to quit at once.
void AbandonRunningHttpExchanges();
