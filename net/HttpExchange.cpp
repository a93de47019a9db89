#include "HttpExchange.h"

#include "HttpError.h"
#include "HttpResponseReader.h"
#include "HttpUrl.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QHostInfo>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

int lookupsStarted = 0;

// Runs a local event loop until something wakes it or the deadline passes.
// Returns false once the deadline has passed.
// Throws HttpError once the wait has been abandoned.
class LocalWait {
public:
    LocalWait()
    {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, &loop_, &QEventLoop::quit);
        running().push_back(this);
    }
    ~LocalWait() { running().erase(std::find(running().begin(), running().end(), this)); }
    LocalWait(const LocalWait&) = delete;
    LocalWait& operator=(const LocalWait&) = delete;

    QEventLoop& loop() { return loop_; }
    bool WaitOnce(const QDeadlineTimer& deadline)
    {
        if (deadline.hasExpired())
            return false;
        timer_.start(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())));
        if (!abandoned_)
            loop_.exec();
        timer_.stop();
        if (abandoned_)
            throw HttpError("request abandoned");
        return true;
    }

    static void AbandonAll()
    {
        for (LocalWait* wait : running()) {
            wait->abandoned_ = true;
            wait->loop_.quit();
        }
    }

private:
    static std::vector<LocalWait*>& running()
    {
        static std::vector<LocalWait*> waits;
        return waits;
    }

    QEventLoop loop_;
    QTimer timer_;
    bool abandoned_ = false;
};

QHostAddress LookUpIPv4(const QString& host, int timeoutMs)
{
    if (IsDottedIPv4(host))
        return QHostAddress(host);

    ++lookupsStarted;
    LocalWait wait;
    std::optional<QHostInfo> answer;
    const int id = QHostInfo::lookupHost(host, &wait.loop(), [&](const QHostInfo& info) {
        answer = info;
        wait.loop().quit();
    });
    const QDeadlineTimer deadline(timeoutMs);
    while (!answer) {
        if (!wait.WaitOnce(deadline)) {
            QHostInfo::abortHostLookup(id);
            throw HttpError("host name lookup timed out: " + host.toStdString());
        }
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

int HostLookupsStarted() { return lookupsStarted; }

void AbandonRunningHttpExchanges() { LocalWait::AbandonAll(); }

HttpResponseSummary RunHttpExchange(const QString& host, std::uint16_t port,
                                    const QByteArray& request, int timeoutMs)
{
    const QHostAddress address = LookUpIPv4(host, timeoutMs);

    // The socket's destructor aborts the connection, so every exit below,
    // thrown or returned, closes it.
    QTcpSocket socket;
    // Bounded read buffer: a fast endless sender cannot outrun us in memory.
    socket.setReadBufferSize(64 * 1024);

    LocalWait wait;
    bool peerClosed = false;
    std::optional<QString> socketError;
    QObject::connect(&socket, &QTcpSocket::connected, &wait.loop(), &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::readyRead, &wait.loop(), &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::disconnected, &wait.loop(), [&] {
        peerClosed = true;
        wait.loop().quit();
    });
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &wait.loop(),
                     [&](QAbstractSocket::SocketError error) {
                         if (error == QAbstractSocket::RemoteHostClosedError)
                             peerClosed = true;
                         else if (!socketError)
                             socketError = socket.errorString();
                         wait.loop().quit();
                     });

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
            reader.PeerClosed();
            break;
        }
        if (!wait.WaitOnce(phaseDeadline))
            throw HttpError(std::string(PhaseName(reader.phase())) + " timed out");
    }
    socket.abort();
    return {reader.status(), reader.location()};
}
