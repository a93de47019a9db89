/*
 * Parses a response as its bytes arrive. Feed gathers each head line in line_ until its newline
 * and hands it to FinishLine, which moves the phase from status line to headers to body; body
 * bytes are only counted. PeerClosed ends the response in any phase.
 */
#include "HttpResponseReader.h"

#include <QList>

namespace brickvault::net {

namespace {

QByteArray WithoutLineEnd(QByteArray line)
{
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

// Digits only, short enough not to overflow; anything else is "no number".
qint64 DecimalOr(const QByteArray& text, qint64 fallback)
{
    // At most eighteen digits stay below the qint64 maximum, so toLongLong cannot overflow: "123"
    // gives 123, while "12a" or "" gives the fallback.
    if (text.isEmpty() || text.size() > 18)
        return fallback;
    for (char c : text)
        if (c < '0' || c > '9')
            return fallback;
    return text.toLongLong();
}

} // namespace

void HttpResponseReader::Feed(const char* data, qsizetype size)
{
    qsizetype i = 0;
    while (i < size && phase_ != Phase::Complete) {
        if (phase_ == Phase::Body) {
            qsizetype take = size - i;
            // With a known length only what remains is taken: with 10 left and 25 fed, 10 are
            // counted, the phase becomes Complete and the loop leaves the other 15 unread.
            if (contentLength_ >= 0)
                take = qMin<qint64>(take, contentLength_ - bodyBytes_);
            bodyBytes_ += take;
            i += take;
            if (contentLength_ >= 0 && bodyBytes_ >= contentLength_)
                phase_ = Phase::Complete;
            continue;
        }
        const char* end = static_cast<const char*>(memchr(data + i, '\n', size - i));
        const qsizetype stop = end ? (end - data) + 1 : size;
        // Bytes beyond kMaxLineKept are dropped, but the scan still runs to the newline, so the
        // next line starts where the server began it.
        const qsizetype room = kMaxLineKept - line_.size();
        if (room > 0)
            line_.append(data + i, qMin(room, stop - i));
        // Keep the line end even when the middle was dropped.
        if (end && !line_.endsWith('\n'))
            line_.append('\n');
        i = stop;
        if (end)
            FinishLine();
    }
}

void HttpResponseReader::FinishLine()
{
    const QByteArray raw = line_;
    line_.clear();
    ++linesDone_;
    if (phase_ == Phase::StatusLine) {
        const QList<QByteArray> words = WithoutLineEnd(raw).split(' ');
        const qint64 code = words.size() >= 2 ? DecimalOr(words[1], 0) : 0;
        // A code of ten or more digits would not fit an int, so it counts as 0.
        status_ = code <= 999999999 ? static_cast<int>(code) : 0;
        phase_ = Phase::Headers;
        return;
    }
    // A blank line, with or without its CR, ends the head.
    if (raw == "\n" || raw == "\r\n") {
        EnterBody();
        return;
    }
    HeaderLine(WithoutLineEnd(raw));
}

void HttpResponseReader::HeaderLine(const QByteArray& line)
{
    const qsizetype colon = line.indexOf(':');
    if (colon < 0)
        return;
    const QByteArray name = line.left(colon).trimmed().toLower();
    const QByteArray value = line.mid(colon + 1).trimmed();
    if (name == "location")
        location_ = value;
    else if (name == "content-length")
        contentLength_ = DecimalOr(value, -1);
}

void HttpResponseReader::EnterBody()
{
    // Content-Length 0 means no body, so the answer is complete at once; without a length (-1) the
    // body lasts until the close.
    phase_ = contentLength_ == 0 ? Phase::Complete : Phase::Body;
}

void HttpResponseReader::PeerClosed()
{
    // A status line cut off by the close still counts as what was said.
    if (phase_ == Phase::StatusLine && !line_.isEmpty())
        FinishLine();
    phase_ = Phase::Complete;
}

} // namespace brickvault::net
