#include "HttpUrl.h"

#include "HttpError.h"

#include <QStringList>

std::uint16_t CheckedPort(qint64 value, const char* what)
{
    if (value < 1 || value > 65535)
        throw HttpError(std::string(what) + " out of range: " + std::to_string(value));
    return static_cast<std::uint16_t>(value);
}

bool IsDottedIPv4(const QString& host)
{
    const QStringList parts = host.split(u'.');
    if (parts.size() != 4)
        return false;
    for (const QString& part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return false;
        for (QChar c : part)
            if (c < u'0' || c > u'9')
                return false;
        if (part.toInt() > 255)
            return false;
    }
    return true;
}

HttpUrl ParseHttpUrl(const QString& address, int defaultPort)
{
    if (address.isEmpty())
        throw HttpError("empty address");
    // A carriage return or line feed would end the request line early and
    // let the rest of the address pass as a header of its own; no control
    // character belongs in an address.
    for (QChar c : address)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            throw HttpError("control character in address");

    const qsizetype colon = address.indexOf(u':');
    const QString scheme = colon < 0 ? QString() : address.left(colon);
    if (scheme.compare(u"https", Qt::CaseInsensitive) == 0)
        throw HttpError("https is not supported");
    if (scheme.compare(u"http", Qt::CaseInsensitive) != 0)
        throw HttpError("not an http address: " + address.toStdString());

    const qsizetype slashes = address.indexOf(u"//", colon);
    if (slashes != colon + 1)
        throw HttpError("no host in address: " + address.toStdString());
    const qsizetype hostStart = slashes + 2;
    const qsizetype pathStart = address.indexOf(u'/', hostStart);
    QString hostPart = pathStart < 0 ? address.mid(hostStart)
                                     : address.mid(hostStart, pathStart - hostStart);

    HttpUrl url;
    url.port = defaultPort == 0 ? 80 : CheckedPort(defaultPort, "port");
    const qsizetype portColon = hostPart.indexOf(u':');
    if (portColon >= 0) {
        const QString portText = hostPart.mid(portColon + 1);
        bool numeric = !portText.isEmpty();
        for (QChar c : portText)
            numeric = numeric && c >= u'0' && c <= u'9';
        if (!numeric || portText.size() > 9)
            throw HttpError("port is not a number: " + portText.toStdString());
        url.port = CheckedPort(portText.toLongLong(), "port");
        hostPart.truncate(portColon);
    }
    if (hostPart.isEmpty())
        throw HttpError("no host in address: " + address.toStdString());
    url.host = hostPart;
    url.target = pathStart < 0 ? QStringLiteral("/") : address.mid(pathStart);
    return url;
}
