#pragma once
// Taking an http or https address apart into what a connection and a
// request line need:
//   scheme://host[:port][/path[?query]]
// The address is read as bytes (UTF-8 or 8-bit alike): only the ASCII
// characters ":" and "/" split it, so the parts keep every other byte as
// written. A refused address comes back with the reason, never as an
// exception, so that each caller reports it its own way.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brickvault::url {

struct Url {
    std::string scheme;       // "http" or "https", in lower case
    std::string host;         // as written, without the port
    std::uint16_t port = 0;   // as written, else 80 for http and 443 for https
    std::string target;       // path and query, always starting with "/"
};

struct ParsedUrl {
    std::optional<Url> url;
    std::string error; // why the address was refused; empty when it was not
};

// An http or https address. Refused: an empty address, any control
// character (CR, LF, NUL, ...), any other scheme, a missing host, and a
// port that is not a number from 1 to 65535.
ParsedUrl ParseUrl(std::string_view address);

// The same for plain http only: an https address is refused as well.
ParsedUrl ParseHttpUrl(std::string_view address);

// True for a host written as four dotted decimal numbers 0..255.
bool IsDottedIPv4(std::string_view host);

// A TCP port: 1..65535; nothing for 0, negatives and anything above.
std::optional<std::uint16_t> TcpPort(std::int64_t value);

} // namespace brickvault::url
