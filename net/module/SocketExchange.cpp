#include "SocketExchange.h"

#include "HttpError.h"
#include "HttpResponseReader.h"
#include "NetLog.h"
#include "PeerCloseProbe.h"
#include "Url.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QHostInfo>
#include <QTcpSocket>
#include <QTimer>

#include <optional>

namespace brickvault::net {

namespace {

// Runs a local event loop until something wakes it or a deadline passes.
// Each wait is bounded by its phase's deadline and by the deadline of the
// whole request; a request aborted from outside ends here too.
class LocalWait {
public:
    LocalWait(const QDeadlineTimer& requestDeadline, HttpAbortSwitch* abortSwitch)
        : requestDeadline_(requestDeadline), abortSwitch_(abortSwitch)
    {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, &loop_, &QEventLoop::quit);
    }
    QEventLoop& loop() { return loop_; }

    // What the end of the whole request's time means for a wait.
    enum class RequestLimit { Fails, EndsThePhase };

    // Returns false once the phase's deadline has passed (or the request's,
    // when that ends the phase); throws when the whole request has run out
    // of time or was aborted.
    bool WaitOnce(const QDeadlineTimer& phaseDeadline, RequestLimit requestLimit = RequestLimit::Fails)
    {
        if (!StillWaiting(phaseDeadline, requestLimit))
            return false;
        const QDeadlineTimer deadline = qMin(phaseDeadline, requestDeadline_);
        timer_.start(static_cast<int>(qBound<qint64>(1, deadline.remainingTime(), qint64(1) << 30)));
        if (abortSwitch_)
            abortSwitch_->SetWaitingLoop(&loop_);
        loop_.exec();
        if (abortSwitch_)
            abortSwitch_->SetWaitingLoop(nullptr);
        timer_.stop();
        if (abortSwitch_ && abortSwitch_->aborted())
            throw HttpError("request aborted");
        if (requestDeadline_.hasExpired() && requestLimit == RequestLimit::Fails)
            throw HttpError("request took longer than its overall limit");
        return true;
    }

private:
    bool StillWaiting(const QDeadlineTimer& phaseDeadline, RequestLimit requestLimit) const
    {
        if (abortSwitch_ && abortSwitch_->aborted())
            throw HttpError("request aborted");
        if (requestDeadline_.hasExpired()) {
            if (requestLimit == RequestLimit::Fails)
                throw HttpError("request took longer than its overall limit");
            return false;
        }
        return !phaseDeadline.hasExpired();
    }

    QEventLoop loop_;
    QTimer timer_;
    QDeadlineTimer requestDeadline_;
    HttpAbortSwitch* abortSwitch_;
};

QHostAddress LookUpIPv4(const QString& host, int timeoutMs, LocalWait& wait)
{
    if (url::IsDottedIPv4(host.toStdString()))
        return QHostAddress(host);

    qCDebug(lcNet) << "looking up host" << host;
    std::optional<QHostInfo> answer;
    const int id = QHostInfo::lookupHost(host, &wait.loop(), [&](const QHostInfo& info) {
        answer = info;
        wait.loop().quit();
    });
    const QDeadlineTimer deadline(timeoutMs);
    try {
        while (!answer) {
            if (!wait.WaitOnce(deadline))
                throw HttpError("host name lookup timed out: " + host.toStdString());
        }
    } catch (...) {
        QHostInfo::abortHostLookup(id);
        throw;
    }
    for (const QHostAddress& address : answer->addresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address;
    throw HttpError("no IPv4 address for host: " + host.toStdString());
}

const char* PhaseName(HttpResponseReader::Phase phase)
{
    switch (phase) {
    case HttpResponseReader::Phase::StatusLine: return "status line";
    case HttpResponseReader::Phase::Headers: return "header line";
    case HttpResponseReader::Phase::Body: return "body";
    case HttpResponseReader::Phase::Complete: break;
    }
    return "response";
}

} // namespace

HttpResponseSummary RunSocketExchange(const QString& host, std::uint16_t port,
                                    const QByteArray& request, int timeoutMs,
                                    QDeadlineTimer requestDeadline,
                                    HttpAbortSwitch* abortSwitch)
{
    LocalWait wait(requestDeadline, abortSwitch);
    const QHostAddress address = LookUpIPv4(host, timeoutMs, wait);

    // The socket's destructor aborts the connection, so every exit below,
    // thrown or returned, closes it.
    QTcpSocket socket;
    // Bounded read buffer: a fast endless sender cannot outrun us in memory.
    socket.setReadBufferSize(64 * 1024);

    bool peerClosed = false;
    std::optional<QString> socketError;
    QObject::connect(&socket, &QTcpSocket::connected, &wait.loop(), &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::readyRead, &wait.loop(), &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::disconnected, &wait.loop(), [&] {
        peerClosed = true;
        wait.loop().quit();
    });
    // RemoteHostClosedError stands for a reset as well as an orderly close;
    // which of the two it was is asked of the probe below.
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &wait.loop(),
                     [&](QAbstractSocket::SocketError error) {
                         if (error == QAbstractSocket::RemoteHostClosedError)
                             peerClosed = true;
                         else if (!socketError)
                             socketError = socket.errorString();
                         wait.loop().quit();
                     });

    qCDebug(lcNet) << "connecting to" << address.toString() << "port" << port;
    socket.connectToHost(address, port);
    const QDeadlineTimer connectDeadline(timeoutMs);
    while (socket.state() != QAbstractSocket::ConnectedState) {
        if (socketError)
            throw HttpError("connection failed: " + socketError->toStdString());
        if (peerClosed)
            throw HttpError("connection closed while connecting");
        if (!wait.WaitOnce(connectDeadline))
            throw HttpError("connection timed out");
    }
    // Declared after the socket, so it closes its duplicate first; the
    // connection itself ends when the socket goes.
    const PeerCloseProbe probe(socket.socketDescriptor());

    socket.write(request);

    HttpResponseReader reader;
    int linesSeen = 0;
    QDeadlineTimer phaseDeadline(timeoutMs);
    char chunk[16 * 1024];
    for (;;) {
        while (!reader.complete() && socket.bytesAvailable() > 0) {
            const qint64 got = socket.read(chunk, sizeof chunk);
            if (got <= 0)
                break;
            reader.Feed(chunk, got);
        }
        if (reader.complete())
            break;
        // The status line, each header line and the whole body each get
        // their own time limit.
        if (reader.linesDone() != linesSeen) {
            linesSeen = reader.linesDone();
            phaseDeadline = QDeadlineTimer(timeoutMs);
        }
        if (socketError)
            throw HttpError("socket error: " + socketError->toStdString());
        if (peerClosed && socket.bytesAvailable() == 0) {
            // Only the end of the stream ends a response; a reset loses
            // whatever was still on its way, the request itself perhaps.
            if (!probe.ClosedInOrder())
                throw HttpError("connection reset by the peer");
            reader.PeerClosed();
            break;
        }
        // A head that has come whole without a length leaves only the close
        // to end the body. A server that holds the connection open has
        // still answered, and has the score: running out of time here ends
        // the answer, not the request as a failure.
        const bool bodyWithoutLength =
            reader.phase() == HttpResponseReader::Phase::Body && reader.contentLength() < 0;
        if (!wait.WaitOnce(phaseDeadline, bodyWithoutLength ? LocalWait::RequestLimit::EndsThePhase
                                                            : LocalWait::RequestLimit::Fails)) {
            if (bodyWithoutLength) {
                qCDebug(lcNet) << "no length and no close after" << reader.bodyBytes()
                               << "bytes of body; the answer ends here";
                break;
            }
            throw HttpError(std::string(PhaseName(reader.phase())) + " timed out");
        }
    }
    socket.abort();
    return {reader.status(), reader.location()};
}

} // namespace brickvault::net
