#include "HttpClient.h"

#include "HttpError.h"
#include "HttpExchange.h"
#include "HttpRedirect.h"
#include "HttpRequestText.h"
#include "HttpUrl.h"
#include "NetLog.h"

#include <QScopeGuard>

namespace brickvault::net {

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
    const QDeadlineTimer wholeDeadline(wholeTimeout, Qt::PreciseTimer);

    const bool viaProxy = !proxy.isEmpty();
    // What the log names as the request's target; never the query, which
    // holds the player's name.
    QString target = QStringLiteral("(address not understood)");
    try {
        // Refuse rather than wrap: a port above 65535 names no real proxy.
        const std::uint16_t checkedProxyPort = viaProxy ? CheckedPort(proxyPort, "proxy port") : 0;
        Follow(url, viaProxy, checkedProxyPort, wholeDeadline, target);
    } catch (const HttpError& failure) {
        qCWarning(lcNet).noquote() << "request to" << target
                                   << (viaProxy ? QStringLiteral("through the proxy %1:%2").arg(proxy).arg(proxyPort)
                                                : QStringLiteral("directly"))
                                   // An address that was not understood is quoted in
                                   // the message: never with its query.
                                   << "failed:" << QString::fromStdString(failure.what()).section(u'?', 0, 0);
        throw;
    }
}

void HttpClient::Follow(const QString& url, bool viaProxy, std::uint16_t checkedProxyPort,
                        const QDeadlineTimer& wholeDeadline, QString& target)
{
    QString address = url;
    for (int redirects = 0;; ++redirects) {
        const HttpUrl parsed = ParseHttpUrl(address);
        target = QStringLiteral("%1:%2%3").arg(parsed.host).arg(parsed.port).arg(parsed.target.section(u'?', 0, 0));
        const QByteArray request = viaProxy ? ProxyRequestText(address, parsed, referer)
                                            : DirectRequestText(parsed, referer);
        const HttpResponseSummary response =
            viaProxy ? RunHttpExchange(proxy, checkedProxyPort, request, timeout, wholeDeadline, &abortSwitch_)
                     : RunHttpExchange(parsed.host, parsed.port, request, timeout, wholeDeadline,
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

} // namespace brickvault::net
