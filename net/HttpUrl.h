#pragma once
// Taking an http address apart into what the connection and the request
// line need. Anything that is not a plain http address throws HttpError
// before a single byte goes out.
#include <QString>
#include <cstdint>

struct HttpUrl {
    QString host;          // without the port
    std::uint16_t port = 80;
    QString target;        // path and query, always starting with "/"
};

// An address holding a control character (CR, LF, NUL, ...) is refused.
// defaultPort is used when the address names no port (0 means 80).
HttpUrl ParseHttpUrl(const QString& address, int defaultPort = 0);

// True for a host written as four dotted decimal numbers 0..255; such a
// host is connected to directly, without a name lookup.
bool IsDottedIPv4(const QString& host);

// Turns a port number from a setting or an address into a TCP port,
// refusing 0, negatives and anything above 65535 rather than wrapping.
std::uint16_t CheckedPort(qint64 value, const char* what);
