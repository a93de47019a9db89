#pragma once
// A test HTTP server on 127.0.0.1 that records every byte it receives, one
// record per connection, and answers in one of a few scripted ways. It runs
// on the test's own thread: the client under test waits in local event
// loops, which also serve this server.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

class LoopbackServer : public QObject {
public:
    enum class Behaviour {
        Answer,               // send the answer after the request, then close
        AnswerAndKeepOpen,    // send the answer after the request, never close
        CloseWithoutAnswer,   // read the request, close without a byte
        NeverAnswer,          // read the request, stay silent and open
        EndlessBody,          // headers, then body bytes without end
        BigBody,              // headers, then bigBodyBytes of body, then close
        ResetAfterAnswer,     // send the answer (it may be cut short or empty),
                              // then reset the connection instead of closing it
        TrickleHeaders,       // trickleStatusLine, then trickleLines header lines
                              // (padded to trickleLineBytes), one every
                              // trickleIntervalMs, then close
        BigHead,              // a status line, bigHeadBytes of header lines as
                              // fast as they are taken, then bigHeadEnd; stays open
    };

    explicit LoopbackServer(Behaviour behaviour,
                            QByteArray answer = "HTTP/1.0 200 OK\r\n\r\nthanks");

    quint16 port() const { return server_.serverPort(); }
    QList<QByteArray> requests() const { return requests_; }
    int connections() const { return static_cast<int>(requests_.size()); }
    int closedConnections() const { return closed_; }
    qint64 bodyBytesSent() const { return bodyBytesSent_; }

    // Answers each request in turn with the next of these; the last one
    // repeats. Overrides the answer given to the constructor.
    void setAnswers(QList<QByteArray> answers) { answers_ = std::move(answers); }
    qint64 bigBodyBytes = 256ll * 1024 * 1024;
    QByteArray trickleStatusLine = "HTTP/1.0 200 OK\r\n";
    int trickleLines = 1000;
    int trickleIntervalMs = 1;
    int trickleLineBytes = 0;
    int headerLinesSent() const { return headerLinesSent_; } // over all connections
    qint64 bigHeadBytes = 1024 * 1024;
    QByteArray bigHeadEnd = "\r\n";
    qint64 headBytesSent() const { return headBytesSent_; }

private:
    void Accept();
    void Received(QTcpSocket* socket, int index);
    void Respond(QTcpSocket* socket, int index);
    void FeedBody(QTcpSocket* socket);
    void ResetSoon(QTcpSocket* socket);
    void Trickle(QTcpSocket* socket, int linesSent);
    void FeedHead(QTcpSocket* socket);

    Behaviour behaviour_;
    QList<QByteArray> answers_;
    QTcpServer server_;
    QList<QByteArray> requests_;
    QList<bool> answered_;
    int closed_ = 0;
    qint64 bodyBytesSent_ = 0;
    int headerLinesSent_ = 0;
    qint64 headBytesSent_ = 0;
    bool headEndSent_ = false;
};

// A loopback port on which nothing listens (taken, then released).
quint16 UnusedLoopbackPort();
