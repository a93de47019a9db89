#include "HttpClient.h"

#include "HttpError.h"
#include "HttpExchange.h"
#include "HttpRedirect.h"
#include "HttpRequestText.h"
#include "HttpUrl.h"

#include <QScopeGuard>

void HttpClient::Abort()
{
    if (running_)
        abortSwitch_.Abort();
}

void HttpClient::Get(const QString& url)
{
    abortSwitch_.Reset();
    running_ = true;
    const auto finished = qScopeGuard([this] { running_ = false; });
    const QDeadlineTimer wholeDeadline(WholeTimeOut, Qt::PreciseTimer);

    const bool viaProxy = !Proxy.isEmpty();
    // Refuse rather than wrap: a port above 65535 names no real proxy.
    const std::uint16_t proxyPort = viaProxy ? CheckedPort(ProxyPort, "proxy port") : 0;

    QString address = url;
    for (int redirects = 0;; ++redirects) {
        const HttpUrl parsed = ParseHttpUrl(address, Port);
        const QByteArray request = viaProxy ? ProxyRequestText(address, parsed, Referer)
                                            : DirectRequestText(parsed, Referer);
        const HttpResponseSummary response =
            viaProxy ? RunHttpExchange(Proxy, proxyPort, request, TimeOut, wholeDeadline, &abortSwitch_)
                     : RunHttpExchange(parsed.host, parsed.port, request, TimeOut, wholeDeadline,
                                       &abortSwitch_);
        // Anything but a Location to follow is the server's whole answer.
        if (!FollowsLocation(response.status))
            return;
        const std::optional<QString> next = RedirectTarget(parsed, response.location);
        if (!next)
            return;
        if (redirects == kMaxRedirects)
            throw HttpError("too many redirects");
        address = *next;
    }
}
