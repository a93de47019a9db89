#include "HttpUrl.h"

#include "HttpError.h"
#include "Url.h"

namespace brickvault::net {

std::uint16_t CheckedPort(qint64 value, const char* what)
{
    const std::optional<std::uint16_t> port = url::TcpPort(value);
    if (!port)
        throw HttpError(std::string(what) + " out of range: " + std::to_string(value));
    return *port;
}

HttpUrl ParseHttpUrl(const QString& address)
{
    // UTF-8 keeps every character of the address, and the parser splits
    // only at ASCII characters, so each part comes back as it was written.
    const QByteArray bytes = address.toUtf8();
    const url::ParsedUrl parsed = url::ParseHttpUrl(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!parsed.url)
        throw HttpError(parsed.error);
    return {QString::fromStdString(parsed.url->host), parsed.url->port,
            QString::fromStdString(parsed.url->target)};
}

} // namespace brickvault::net
