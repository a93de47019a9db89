#pragma once
// Reads an HTTP/1.x request head (request line and header lines) from the
// bytes of a connection as they arrive. Lines may end in CRLF or a bare LF.
// The head may take at most maxHeadBytes; a request body is never read, as
// the server answers GET and HEAD only. An HTTP/1.1 request must carry
// exactly one Host header, as HTTP/1.1 requires of every request.
#include <QByteArray>
#include <QList>
#include <QPair>

namespace brickvault::server {

struct HttpRequest {
    QByteArray method;   // "GET"
    QByteArray target;   // origin-form "/path?query" or absolute-form "http://host/path"
    QByteArray version;  // "HTTP/1.0" or "HTTP/1.1"
    QList<QPair<QByteArray, QByteArray>> headers; // names as sent, values trimmed

    QByteArray RequestLine() const { return method + ' ' + target + ' ' + version; }
    // The values of every header of that name (case-insensitive), in order.
    QList<QByteArray> HeaderValues(const QByteArray& name) const;
};

class HttpRequestReader {
public:
    enum class State { NeedMore, Complete, Failed };

    explicit HttpRequestReader(int maxHeadBytes) : maxHeadBytes_(maxHeadBytes) {}

    State Feed(const QByteArray& bytes);
    State state() const { return state_; }

    // Valid once Complete.
    const HttpRequest& request() const { return request_; }
    // Once Failed: the status to answer with (400, 431 or 505) and why.
    int failureStatus() const { return failureStatus_; }
    const QByteArray& failureReason() const { return failureReason_; }
    // The first line as far as it arrived, for the log of a failed request.
    QByteArray PartialRequestLine() const;

private:
    State Fail(int status, const QByteArray& reason);
    State ParseHead(const QByteArray& head);

    int maxHeadBytes_;
    QByteArray buffer_;
    State state_ = State::NeedMore;
    HttpRequest request_;
    int failureStatus_ = 0;
    QByteArray failureReason_;
};

} // namespace brickvault::server
