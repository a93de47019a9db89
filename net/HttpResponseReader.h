#pragma once
// Reads a response as it arrives: the status line, the header lines, then
// the body. Of the head only what the client uses is kept (the status and
// the Location and Content-Length fields, each line cut to its first
// kMaxLineKept bytes), and the body is only counted: the answer is not
// used, and a server that sends a head or a body without end must not fill
// memory. A head of any size is read to its end; how long the client waits
// for it is the client's affair (its time limits).
#include <QByteArray>
#include <QtGlobal>

namespace brickvault::net {

class HttpResponseReader {
public:
    enum class Phase { StatusLine, Headers, Body, Complete };

    // A line longer than this keeps only its start; the values we use are
    // short, and an endless line must not fill memory.
    static constexpr qsizetype kMaxLineKept = 8192;

    void Feed(const char* data, qsizetype size);
    void Feed(const QByteArray& bytes) { Feed(bytes.constData(), bytes.size()); }
    // The peer closed the connection: whatever phase we were in, the
    // response is over (a close without a byte is a response with status 0).
    void PeerClosed();

    Phase phase() const { return phase_; }
    bool complete() const { return phase_ == Phase::Complete; }
    // Status code: the second word of the status line, 0 when missing or
    // not a number.
    int status() const { return status_; }
    // Counts finished status and header lines, so the caller can give
    // each header line its own time limit.
    int linesDone() const { return linesDone_; }
    QByteArray location() const { return location_; }
    qint64 contentLength() const { return contentLength_; } // -1: none
    qint64 bodyBytes() const { return bodyBytes_; }

private:
    void FinishLine();
    void HeaderLine(const QByteArray& line);
    void EnterBody();

    Phase phase_ = Phase::StatusLine;
    QByteArray line_;
    int status_ = 0;
    int linesDone_ = 0;
    QByteArray location_;
    qint64 contentLength_ = -1;
    qint64 bodyBytes_ = 0;
};

} // namespace brickvault::net
