// The module's entry point: the table of its functions, each turning the
// socket code's HttpError into a message for the program side.
#include "HttpError.h"
#include "HttpExchangeModule.h"
#include "SocketExchange.h"

#include <QtGlobal>

namespace brickvault::net {
namespace {

bool Run(const QString& host, std::uint16_t port, const QByteArray& request, int timeoutMs,
         QDeadlineTimer requestDeadline, HttpAbortSwitch* abortSwitch,
         HttpResponseSummary* response, std::string* error)
{
    try {
        *response = RunSocketExchange(host, port, request, timeoutMs, requestDeadline, abortSwitch);
        return true;
    } catch (const HttpError& failure) {
        *error = failure.what();
        return false;
    }
}

const HttpExchangeModule kModule{&Run};

} // namespace
} // namespace brickvault::net

extern "C" Q_DECL_EXPORT const brickvault::net::HttpExchangeModule* brickvault_http_exchange_v3()
{
    return &brickvault::net::kModule;
}
