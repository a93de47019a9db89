/*
 * Turns an HttpResponse into the bytes put on the wire. These are a status line with its reason
 * phrase, a fixed set of headers, any extra headers, and the body unless the answer is to HEAD.
 * The Date text is cached for each thread and formatted again only when the second changes.
 */
#include "HttpResponse.h"

#include <QLocale>

namespace brickvault::server {

QByteArray ReasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    // A status without a case still gets a status line, with Unknown as its phrase.
    default: return "Unknown";
    }
}

HttpResponse HttpResponse::Text(int status, const QByteArray& text)
{
    HttpResponse response;
    response.status = status;
    response.body = text;
    return response;
}

QByteArray HttpDate(const QDateTime& when)
{
    // English day and month names whatever the locale, as HTTP requires.
    return QLocale::c().toString(when.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toLatin1() + " GMT";
}

QByteArray HttpResponse::Serialize(bool headOnly) const
{
    // Formatted once a second rather than for every answer.
    thread_local qint64 second = -1;
    thread_local QByteArray date;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (now != second) {
        second = now;
        date = HttpDate(QDateTime::fromSecsSinceEpoch(now, Qt::UTC));
    }
    return Serialize(headOnly, date);
}

QByteArray HttpResponse::Serialize(bool headOnly, const QByteArray& date) const
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + ReasonPhrase(status) + "\r\n";
    out += "Date: " + date + "\r\n";
    out += "Content-Type: " + contentType + "\r\n";
    // Content-Length gives the body's size even when headOnly leaves the body out, so a HEAD
    // answer states what GET would send.
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    out += "Connection: close\r\n";
    out += "Cache-Control: no-store\r\n";
    out += "X-Content-Type-Options: nosniff\r\n";
    for (const auto& [name, value] : headers)
        out += name + ": " + value + "\r\n";
    out += "\r\n";
    if (!headOnly)
        out += body;
    return out;
}

} // namespace brickvault::server
