/*
 * Runs the scores program as a child process, keeps everything it writes to standard error in
 * log_, and takes its port from the log line that announces it. Every accessor of the log first
 * appends whatever the pipe holds. Exchange and Get talk raw HTTP to that port on a fresh loopback
 * connection and split the reply into status, head and body.
 */
#include "ScoresProcess.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTcpSocket>

#include <csignal>

#include <sys/resource.h>

ScoresProcess::~ScoresProcess()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        // Kill, then wait up to 10 s, so the QProcess is never destroyed while its child still
        // runs.
        process_.waitForFinished(10000);
    }
}

bool ScoresProcess::Start(const QStringList& arguments, const QString& listen)
{
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.setStandardOutputFile(QProcess::nullDevice());
    if (descriptorLimit_ > 0) {
        const rlim_t limit = rlim_t(descriptorLimit_);
        // Runs in the child between fork and exec, setting both the soft and hard limits.
        process_.setChildProcessModifier([limit] {
            const rlimit both{limit, limit};
            ::setrlimit(RLIMIT_NOFILE, &both);
        });
    }
    process_.start(QStringLiteral(BRICKVAULT_SCORES_EXE), QStringList{"--listen", listen} + arguments);
    if (!process_.waitForStarted(10000))
        return false;
    static const QRegularExpression listening(QStringLiteral("listening on http://\\S+:(\\d+)/"));
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        // The whole log is matched each round, so a line split across two reads still matches once
        // it is complete.
        const QRegularExpressionMatch match = listening.match(QString::fromUtf8(log_));
        if (match.hasMatch()) {
            port_ = quint16(match.captured(1).toUInt());
            return true;
        }
        if (process_.state() == QProcess::NotRunning)
            break;
        process_.waitForReadyRead(100);
        log_ += process_.readAllStandardError();
    }
    // Collects the last output of a child that died or timed out, so log() can show why.
    log_ += process_.readAllStandardError();
    return false;
}

int ScoresProcess::Stop(int signalNumber)
{
    if (process_.state() != QProcess::Running)
        return -1;
    ::kill(pid_t(process_.processId()), signalNumber);
    if (!process_.waitForFinished(15000))
        return -1;
    log_ += process_.readAllStandardError();
    // Returns -1 when the child died from a signal rather than exiting.
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

QByteArray ScoresProcess::log()
{
    log_ += process_.readAllStandardError();
    return log_;
}

RawAnswer Exchange(quint16 port, const QByteArray& request, int deadlineMs)
{
    RawAnswer answer;
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(deadlineMs))
        return answer;
    socket.write(request);
    QByteArray bytes;
    const QDeadlineTimer deadline(deadlineMs);
    while (!deadline.hasExpired() && socket.state() == QAbstractSocket::ConnectedState) {
        // At least 1 ms, so the wait is never given zero.
        socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
        bytes += socket.readAll();
    }
    bytes += socket.readAll();
    answer.closedByServer = socket.state() != QAbstractSocket::ConnectedState;
    // Without a blank line, all the bytes count as head and the body stays empty.
    const qsizetype split = bytes.indexOf("\r\n\r\n");
    answer.head = split < 0 ? bytes : bytes.left(split);
    answer.body = split < 0 ? QByteArray() : bytes.mid(split + 4);
    const QList<QByteArray> words = answer.head.split(' ');
    // "HTTP/1.0 200 OK" gives 200; any other first word leaves status at 0.
    if (words.size() > 1 && words[0].startsWith("HTTP/"))
        answer.status = words[1].toInt();
    return answer;
}

RawAnswer Get(quint16 port, const QByteArray& target)
{
    return Exchange(port, "GET " + target + " HTTP/1.0\r\n\r\n");
}

QByteArray ScoresProcess::FreshLog()
{
    // A zero timeout only polls, so this never blocks.
    while (process_.waitForReadyRead(0))
        log_ += process_.readAllStandardError();
    return log();
}

bool ScoresProcess::LogContains(const QByteArray& text, int deadlineMs)
{
    const QDeadlineTimer deadline(deadlineMs);
    while (!log().contains(text)) {
        if (deadline.hasExpired() || process_.state() != QProcess::Running)
            return log().contains(text);
        process_.waitForReadyRead(50);
    }
    return true;
}
