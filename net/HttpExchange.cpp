// The program's side of the exchange: the socket code itself is in a module
// loaded with the first request (HttpExchangeLoader.h).
#include "HttpExchange.h"

#include "HttpError.h"
#include "HttpExchangeLoader.h"
#include "HttpExchangeModule.h"

#include <QEventLoop>

namespace brickvault::net {

void HttpAbortSwitch::Abort()
{
    aborted_ = true;
    if (waiting_)
        waiting_->quit();
}

HttpResponseSummary RunHttpExchange(const QString& host, std::uint16_t port,
                                    const QByteArray& request, int timeoutMs,
                                    QDeadlineTimer requestDeadline,
                                    HttpAbortSwitch* abortSwitch)
{
    // Without its module the request fails like any other: the caller
    // reports a failed send.
    const HttpExchangeModule* module = CurrentHttpExchangeModule();
    if (!module)
        throw HttpError("the network module could not be loaded");
    HttpResponseSummary response;
    std::string error;
    if (!module->run(host, port, request, timeoutMs, requestDeadline, abortSwitch, &response, &error))
        throw HttpError(error);
    return response;
}

} // namespace brickvault::net
