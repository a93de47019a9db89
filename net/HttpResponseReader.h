#pragma once
// Reads a response as it arrives: the status line, the header lines, then
// the body. The body is only counted, never kept: the answer is not used,
// and a server that sends without end must not fill memory.
#include <QByteArray>
#include <QtGlobal>

namespace brickvault::net {

class HttpResponseReader {
public:
    enum class Phase { StatusLine, Headers, Body, Complete };

    // The head (status line, header lines and the empty line that ends
    // them) may hold this many bytes: far more than any real answer's head,
    // and reached within a moment by a server that sends one without end.
    static constexpr qsizetype kMaxHeadBytes = 64 * 1024;

    // maxHeadBytes bounds the head; see headTooLarge().
    explicit HttpResponseReader(qsizetype maxHeadBytes = kMaxHeadBytes)
        : maxHeadBytes_(maxHeadBytes) {}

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
    // True once the head has run past its bound: a server that sends
    // header lines without end would otherwise keep the request alive for
    // ever, each line restarting its own time limit. Bounding bytes rather
    // than lines lets an answer have any number of short header lines.
    // From then on the reader takes no more input.
    bool headTooLarge() const { return headTooLarge_; }
    QByteArray location() const { return location_; }
    qint64 contentLength() const { return contentLength_; } // -1: none
    qint64 bodyBytes() const { return bodyBytes_; }

private:
    void FinishLine();
    void HeaderLine(const QByteArray& line);
    void EnterBody();

    // A line longer than this keeps only its start; header values we use
    // are short, and an endless line must not fill memory either.
    static constexpr qsizetype kMaxLineKept = 8192;

    Phase phase_ = Phase::StatusLine;
    QByteArray line_;
    int status_ = 0;
    int linesDone_ = 0;
    qsizetype maxHeadBytes_;
    qsizetype headBytes_ = 0;
    bool headTooLarge_ = false;
    QByteArray location_;
    qint64 contentLength_ = -1;
    qint64 bodyBytes_ = 0;
};

} // namespace brickvault::net
