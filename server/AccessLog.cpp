/*
 * Builds access log lines. EscapedForLog makes a request line printable and unambiguous, and
 * CommonLogLine formats the Common Log Format part in UTC. AccessLogLine reopens that line to
 * append the outcome word (from OutcomeOfStatus when the handler gave none), the proxy and the
 * readable name.
 */
#include "AccessLog.h"

#include "ReadableName.h"

#include <QLocale>

namespace brickvault::server {

QByteArray EscapedForLog(const QByteArray& text)
{
    static const char kHex[] = "0123456789abcdef";
    QByteArray out;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // A backslash goes before quotes and backslashes, so a quote in the request cannot end the
        // quoted field early: a"b becomes a\"b.
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            // Other bytes become \x and two lower-case hex digits: a tab becomes \x09, and byte
            // 0xE9 becomes \xe9.
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        } else {
            out += c;
        }
    }
    return out;
}

QByteArray CommonLogLine(const QString& clientAddress, const QDateTime& when,
                         const QByteArray& requestLine, int status, qint64 bodyBytes)
{
    const QDateTime utc = when.toUTC();
    // Month names in English whatever the locale, as log readers expect.
    const QString stamp = QLocale::c().toString(utc, QStringLiteral("dd/MMM/yyyy:HH:mm:ss")) + " +0000";
    return clientAddress.toLatin1() + " - - [" + stamp.toLatin1() + "] \""
         + (requestLine.isEmpty() ? QByteArray("-") : EscapedForLog(requestLine)) + "\" "
         + QByteArray::number(status) + ' '
         + (bodyBytes > 0 ? QByteArray::number(bodyBytes) : QByteArray("-")) + '\n';
}

QByteArray OutcomeOfStatus(int status)
{
    switch (status) {
    case 200: return "ok";
    case 400: return "bad-request";
    case 403: return "forbidden";
    case 404: return "not-found";
    case 405: return "bad-method";
    case 408: return outcome::kTimeout;
    case 429: return outcome::kRateLimited;
    case 431: return "too-large";
    case 499: return outcome::kClientClosed;
    case 500: return "error";
    case 503: return "unavailable";
    case 505: return "bad-version";
    // A status without its own word, such as 302, logs as "status-302".
    default: return "status-" + QByteArray::number(status);
    }
}

QByteArray AccessLogLine(const AccessEntry& entry, const QDateTime& when)
{
    QByteArray line = CommonLogLine(entry.client, when, entry.requestLine, entry.status, entry.bodyBytes);
    // Removes CommonLogLine's newline so the extra fields stay on the same line.
    line.chop(1);
    line += ' ' + (entry.outcome.isEmpty() ? OutcomeOfStatus(entry.status) : entry.outcome);
    if (!entry.proxy.isEmpty())
        line += " via=" + entry.proxy.toLatin1();
    if (entry.name)
        line += " name=" + ReadableName(*entry.name).toUtf8();
    return line + '\n';
}

} // namespace brickvault::server
