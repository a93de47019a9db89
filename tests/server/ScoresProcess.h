#pragma once
// The real brickvault-scores program as a child process on a free loopback
// port, and plain socket exchanges with it.
#include <QByteArray>
#include <QProcess>
#include <QStringList>

class ScoresProcess {
public:
    ~ScoresProcess();

    // Starts the program with --listen 127.0.0.1:0 (or listen) and the given
    // arguments and waits for the line that names its port. False when it
    // does not come up; log() then says why.
    bool Start(const QStringList& arguments, const QString& listen = QStringLiteral("127.0.0.1:0"));
    // The program started next may have at most this many descriptors open.
    void SetDescriptorLimit(int limit) { descriptorLimit_ = limit; }
    qint64 pid() const { return process_.processId(); }
    // Sends the signal and waits for the exit; the exit code, or -1.
    int Stop(int signalNumber);

    quint16 port() const { return port_; }
    QByteArray log(); // everything written to standard error so far
    // The same, with whatever waits in the pipe read in first, without
    // waiting for more: a program whose log is never read stops once the
    // pipe is full.
    QByteArray FreshLog();
    // Waits until the log holds text, for at most deadlineMs.
    bool LogContains(const QByteArray& text, int deadlineMs = 10000);

private:
    QProcess process_;
    QByteArray log_;
    quint16 port_ = 0;
    int descriptorLimit_ = 0; // 0: as inherited
};

struct RawAnswer {
    int status = 0;      // 0 when nothing came back
    QByteArray head;
    QByteArray body;
    bool closedByServer = false;
};

// Sends bytes on a new connection and reads until the server closes it,
// within deadlineMs.
RawAnswer Exchange(quint16 port, const QByteArray& request, int deadlineMs = 15000);
// The same for "GET target HTTP/1.0".
RawAnswer Get(quint16 port, const QByteArray& target);
