#pragma once
// The edge between the program and the module that holds the socket code,
// and with it Qt Network: the module is loaded when the first request goes
// out, so a player who never sends a score never loads Qt Network at all.
//
// Only plain values cross the edge. A failed exchange comes back as its
// message and the program side throws the HttpError; no exception is meant
// to be caught on the other side of it.
#include "HttpExchange.h"

#include <string>

namespace brickvault::net {

struct HttpExchangeModule {
    // One exchange as RunHttpExchange describes it. Returns false, with
    // the failure's message in *error, where RunHttpExchange throws.
    bool (*run)(const QString& host, std::uint16_t port, const QByteArray& request,
                int timeoutMs, QDeadlineTimer requestDeadline, HttpAbortSwitch* abortSwitch,
                HttpResponseSummary* response, std::string* error);
};

// The module's one exported symbol: a C function returning its table. The
// version in the name changes whenever the table or the values it passes
// (this header, HttpExchange.h) change shape, so that a module built from
// other ones is refused like a missing one instead of being called with the
// wrong layout.
using HttpExchangeModuleEntry = const HttpExchangeModule* (*)();
inline constexpr const char* kHttpExchangeModuleEntry = "brickvault_http_exchange_v3";

} // namespace brickvault::net
