#include "HttpRequestText.h"

#include "HttpUrl.h"

namespace brickvault::net {

namespace {

// Addresses and names are 8-bit text on the wire.
QByteArray Bytes(const QString& text) { return text.toLatin1(); }

// The lines that follow the Host line in both forms of the request.
QByteArray CommonTail(const QString& referer)
{
    return "Accept: www/source, text/html, video/mpeg, image/jpeg, image/x-tiff\r\n"
           "Accept: image/x-rgb, image/x-xbm, image/gif, */*, application/postscript\r\n"
           "Referer: " + Bytes(referer) + "\r\n"
           "Content-type: application/x-www-form-urlencoded\r\n"
           "\r\n";
}

} // namespace

QByteArray DirectRequestText(const HttpUrl& url, const QString& referer)
{
    return "GET " + Bytes(url.target) + " HTTP/1.0\r\n"
           "Host: " + Bytes(url.host) + "\r\n"
           + CommonTail(referer);
}

QByteArray ProxyRequestText(const QString& address, const HttpUrl& url,
                            const QString& referer)
{
    return "GET " + Bytes(address) + " HTTP/1.0\r\n"
           "Proxy-Connection: Keep-Alive\r\n"
           "Host: " + Bytes(url.host) + "\r\n"
           + CommonTail(referer);
}

} // namespace brickvault::net
