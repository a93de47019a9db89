#include "AccessLog.h"

#include <QLocale>

namespace brickvault::server {

QByteArray EscapedForLog(const QByteArray& text)
{
    static const char kHex[] = "0123456789abcdef";
    QByteArray out;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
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

} // namespace brickvault::server
