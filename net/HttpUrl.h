#pragma once
// The client's view of an http address (see Url.h, which takes it apart):
// the parts as Qt strings, and every refusal as an HttpError before a single
// byte goes out.
#include <QString>
#include <cstdint>

namespace brickvault::net {

struct HttpUrl {
    QString host;          // without the port
    std::uint16_t port = 80;
    QString target;        // path and query, always starting with "/"
};

// A plain http address; https and every other scheme are refused, and so
// is an address holding a control character (CR, LF, NUL, ...).
HttpUrl ParseHttpUrl(const QString& address);

// Turns a port number from a setting into a TCP port, refusing 0,
// negatives and anything above 65535 rather than wrapping.
std::uint16_t CheckedPort(qint64 value, const char* what);

} // namespace brickvault::net
