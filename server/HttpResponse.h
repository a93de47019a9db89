#pragma once
// One answer of the server. Every answer closes its connection: the game
// speaks HTTP/1.0, and a browser opens a new connection for the next page.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace brickvault::server {

struct HttpResponse {
    int status = 200;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers; // beyond the standard ones
    // For the access log and the counters only, never sent: what became of
    // the request in one word (see AccessLog.h; empty: the status's word),
    // and a submission's name.
    QByteArray outcome;
    std::optional<QString> name;

    static HttpResponse Text(int status, const QByteArray& text);
    void AddHeader(const QByteArray& name, const QByteArray& value) { headers.append({name, value}); }

    // The bytes on the wire; a HEAD answer has the head only. The Date
    // header is the current time, or date when given.
    QByteArray Serialize(bool headOnly) const;
    QByteArray Serialize(bool headOnly, const QByteArray& date) const;
};

QByteArray ReasonPhrase(int status);

// A time as HTTP writes it (IMF-fixdate): "Sun, 06 Nov 1994 08:49:37 GMT".
QByteArray HttpDate(const QDateTime& when);

} // namespace brickvault::server
