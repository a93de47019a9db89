#pragma once
// Every way a score request can fail ends in this one exception; the caller
// catches it and shows its own message, so the text is for the log (the
// client writes it there as a warning, see HttpClient) and for tests.
#include <stdexcept>
#include <string>

namespace brickvault::net {

class HttpError : public std::runtime_error {
public:
    explicit HttpError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace brickvault::net
