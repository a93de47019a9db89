/*
 * Turns the bytes of a connection into a request head. Feed appends bytes to buffer_, looks for
 * the empty line that ends the head and hands the head once to ParseHead, which either fills
 * request_ or records a status and reason through Fail. Once the state leaves NeedMore it stays
 * there, and later Feed calls only return it. PartialRequestLine reads buffer_ directly, so it
 * also works for a head cut short.
 */
#include "HttpRequestReader.h"

#include <algorithm>
#include <cctype>

namespace brickvault::server {

namespace {

// Only visible ASCII outside the separators counts; space, tab, control bytes and bytes of 0x80
// and above fail, whether char is signed or not.
bool IsTokenChar(char c)
{
    static const QByteArray kSeparators = "\"(),/:;<=>?@[\\]{}";
    return c > 0x20 && c < 0x7F && !kSeparators.contains(c);
}

bool IsToken(const QByteArray& text)
{
    if (text.isEmpty())
        return false;
    for (char c : text)
        if (!IsTokenChar(c))
            return false;
    return true;
}

// Tab is let through here, since header values may hold it; the request target rejects tab
// separately.
bool HasControl(const QByteArray& text)
{
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t') || byte == 0x7F)
            return true;
    }
    return false;
}

QByteArray WithoutCr(const QByteArray& line)
{
    return line.endsWith('\r') ? line.left(line.size() - 1) : line;
}

} // namespace

QList<QByteArray> HttpRequest::HeaderValues(const QByteArray& name) const
{
    QList<QByteArray> values;
    for (const auto& [headerName, value] : headers)
        if (headerName.compare(name, Qt::CaseInsensitive) == 0)
            values.append(value);
    return values;
}

HttpRequestReader::State HttpRequestReader::Fail(int status, const QByteArray& reason)
{
    failureStatus_ = status;
    failureReason_ = reason;
    return state_ = State::Failed;
}

// Returns everything up to the first LF, or the whole buffer when no LF has arrived, cut to 1024
// bytes. Example: a buffer of "GET /a HT" gives "GET /a HT".
QByteArray HttpRequestReader::PartialRequestLine() const
{
    qsizetype start = 0;
    while (start < buffer_.size() && (buffer_[start] == '\r' || buffer_[start] == '\n'))
        ++start;
    const qsizetype end = buffer_.indexOf('\n', start);
    return WithoutCr(buffer_.mid(start, end < 0 ? -1 : end - start)).left(1024);
}

HttpRequestReader::State HttpRequestReader::Feed(const QByteArray& bytes)
{
    // Bytes after a complete or failed head cannot change the parsed request.
    if (state_ != State::NeedMore)
        return state_;
    // Only the new bytes and the three before them can complete the empty
    // line that ends the head, so a client sending byte by byte does not
    // make every byte a scan of the whole buffer.
    const qsizetype searchStart = std::max<qsizetype>(0, buffer_.size() - 3);
    // Blank lines before the request line are skipped, as HTTP allows.
    if (buffer_.isEmpty()) {
        qsizetype skip = 0;
        while (skip < bytes.size() && (bytes[skip] == '\r' || bytes[skip] == '\n'))
            ++skip;
        buffer_ += bytes.mid(skip);
    } else {
        buffer_ += bytes;
    }

    // The head ends at the first empty line.
    qsizetype searchFrom = searchStart;
    while (true) {
        const qsizetype lf = buffer_.indexOf('\n', searchFrom);
        if (lf < 0)
            break;
        const qsizetype next = lf + 1;
        // LF LF ends a head written with bare LFs, and the head includes that last LF. Example:
        // "GET / HTTP/1.0\n\n" has lf 14 and next 15, so the head is 16 bytes.
        if (next < buffer_.size() && buffer_[next] == '\n')
            return next + 1 > maxHeadBytes_ ? Fail(431, "request head too large")
                                            : ParseHead(buffer_.left(next + 1));
        // The size limit is checked against the head alone, so bytes that follow it in the same
        // chunk do not count.
        if (next + 1 < buffer_.size() && buffer_[next] == '\r' && buffer_[next + 1] == '\n')
            return next + 2 > maxHeadBytes_ ? Fail(431, "request head too large")
                                            : ParseHead(buffer_.left(next + 2));
        searchFrom = next;
    }
    // With no empty line yet, a buffer over the limit fails at once, so an endless head cannot
    // grow the buffer.
    if (buffer_.size() > maxHeadBytes_)
        return Fail(431, "request head too large");
    return state_;
}

HttpRequestReader::State HttpRequestReader::ParseHead(const QByteArray& head)
{
    QList<QByteArray> lines = head.split('\n');
    // Splitting leaves the ending empty line as blank entries, which are removed here.
    while (!lines.isEmpty() && WithoutCr(lines.last()).isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return Fail(400, "empty request");

    const QByteArray requestLine = WithoutCr(lines.takeFirst());
    const QList<QByteArray> parts = requestLine.split(' ');
    // Any extra space makes an empty part, so the count of three fails.
    if (parts.size() != 3 || !IsToken(parts[0]) || parts[1].isEmpty())
        return Fail(400, "malformed request line");
    if (HasControl(parts[1]) || parts[1].contains('\t'))
        return Fail(400, "control character in request target");
    request_.method = parts[0];
    request_.target = parts[1];
    request_.version = parts[2];
    if (request_.version != "HTTP/1.0" && request_.version != "HTTP/1.1") {
        // A version shaped like HTTP/d.d other than 1.0 or 1.1 gets 505, and anything else gets
        // 400.
        const bool looksLikeHttp = request_.version.startsWith("HTTP/") && request_.version.size() == 8
                                && std::isdigit(static_cast<unsigned char>(request_.version[5]))
                                && request_.version[6] == '.'
                                && std::isdigit(static_cast<unsigned char>(request_.version[7]));
        return looksLikeHttp ? Fail(505, "HTTP version not supported")
                             : Fail(400, "malformed request line");
    }

    for (const QByteArray& raw : lines) {
        const QByteArray line = WithoutCr(raw);
        if (line.startsWith(' ') || line.startsWith('\t'))
            return Fail(400, "folded header line");
        const qsizetype colon = line.indexOf(':');
        // The name must be a non-empty token directly before the colon, so a space before the
        // colon fails.
        if (colon <= 0 || !IsToken(line.left(colon)))
            return Fail(400, "malformed header line");
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (HasControl(value))
            return Fail(400, "control character in header");
        request_.headers.append({line.left(colon), value});
    }
    // This runs after every header is read, so a missing Host or a duplicate one both fail.
    // HTTP/1.0 needs none.
    if (request_.version == "HTTP/1.1" && request_.HeaderValues("Host").size() != 1)
        return Fail(400, "HTTP/1.1 needs one Host header");
    return state_ = State::Complete;
}

} // namespace brickvault::server
