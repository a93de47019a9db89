#pragma once
// One request on one new TCP connection: find the host's IPv4 address,
// connect, send the request bytes, read the response to its end. Every
// waiting phase has its own time limit and waits in a local event loop, so
// the user interface keeps running meanwhile. Throws HttpError on every
// failure; the connection is closed on every way out.
#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <cstdint>

class QEventLoop;

namespace brickvault::net {

struct HttpResponseSummary {
    int status = 0;
    QByteArray location;
};

// Lets a handler that runs during a request (the exchange keeps the event
// loop going) end that request as a failure at once, without waiting for a
// time limit.
class HttpAbortSwitch {
public:
    void Abort();
    bool aborted() const { return aborted_; }
    void Reset() { aborted_ = false; }

    // The local event loop the exchange is waiting in, if any; Abort()
    // wakes it.
    void SetWaitingLoop(QEventLoop* loop) { waiting_ = loop; }

private:
    bool aborted_ = false;
    QEventLoop* waiting_ = nullptr;
};

// timeoutMs limits each waiting phase; requestDeadline, when given, bounds
// the exchange as a whole (a request that follows redirects shares one
// deadline among its exchanges); abortSwitch, when given, can end it early.
HttpResponseSummary RunHttpExchange(const QString& host, std::uint16_t port,
                                    const QByteArray& request, int timeoutMs,
                                    QDeadlineTimer requestDeadline = QDeadlineTimer(QDeadlineTimer::Forever),
                                    HttpAbortSwitch* abortSwitch = nullptr);

} // namespace brickvault::net
