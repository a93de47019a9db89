#pragma once
// One line per request on standard error, in the Common Log Format:
//   127.0.0.1 - - [10/Oct/2026:13:55:36 +0000] "GET / HTTP/1.0" 200 2326
// The request line is escaped (quotes, backslashes and bytes outside
// printable ASCII), so a client cannot forge or split log lines.
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace brickvault::server {

QByteArray CommonLogLine(const QString& clientAddress, const QDateTime& when,
                         const QByteArray& requestLine, int status, qint64 bodyBytes);

QByteArray EscapedForLog(const QByteArray& text);

} // namespace brickvault::server
