#include "HttpClient.h"

#include "HttpError.h"
#include "HttpExchange.h"
#include "HttpRequestText.h"
#include "HttpUrl.h"

#include <QScopeGuard>

namespace {

bool IsRedirect(int status) { return status >= 299 && status <= 399; }

QString RedirectAddress(const HttpUrl& current, const QByteArray& location)
{
    if (location.isEmpty())
        throw HttpError("redirect without a Location");
    const QString target = QString::fromLatin1(location);
    if (!target.startsWith(u'/'))
        return target; // checked by ParseHttpUrl on the next round
    QString origin = QStringLiteral("http://") + current.host;
    if (current.port != 80)
        origin += u':' + QString::number(current.port);
    return origin + target;
}

} // namespace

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
        if (!IsRedirect(response.status))
            return;
        if (redirects == kMaxRedirects)
            throw HttpError("too many redirects");
        if (response.status >= 300 && response.status <= 302)
            address = RedirectAddress(parsed, response.location);
    }
}
