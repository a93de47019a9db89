#pragma once
// The exchange itself, over a QTcpSocket: what RunHttpExchange (see
// HttpExchange.h) does once the module that holds it is loaded. Throws
// HttpError on every failure.
#include "HttpExchange.h"

namespace brickvault::net {

HttpResponseSummary RunSocketExchange(const QString& host, std::uint16_t port,
                                      const QByteArray& request, int timeoutMs,
                                      QDeadlineTimer requestDeadline,
                                      HttpAbortSwitch* abortSwitch);

} // namespace brickvault::net
