#pragma once
// The exact bytes of a GET request, directly to the server or through a
// proxy. Nothing else is ever sent: no User-Agent, Connection or body.
#include <QByteArray>
#include <QString>

namespace brickvault::net {

struct HttpUrl;

QByteArray DirectRequestText(const HttpUrl& url, const QString& referer);

// Through a proxy the request line carries the whole address, and the Host
// line still names the score server, not the proxy.
QByteArray ProxyRequestText(const QString& address, const HttpUrl& url,
                            const QString& referer);

} // namespace brickvault::net
