#include "ScoreService.h"

#include "ClientAddress.h"
#include "HttpError.h"
#include "HttpUrl.h"
#include "ScoreJson.h"
#include "ScorePage.h"
#include "Submission.h"
#include "SqlScoreStore.h"

bool SplitRequestTarget(const QByteArray& target, QByteArray& path, QByteArray& query)
{
    QByteArray originForm = target;
    if (!target.startsWith('/')) {
        // Absolute-form, as a proxy forwards the game's request.
        if (!target.toLower().startsWith("http://"))
            return false;
        try {
            originForm = ParseHttpUrl(QString::fromLatin1(target)).target.toLatin1();
        } catch (const HttpError&) {
            return false;
        }
    }
    const qsizetype mark = originForm.indexOf('?');
    path = mark < 0 ? originForm : originForm.left(mark);
    query = mark < 0 ? QByteArray() : originForm.mid(mark + 1);
    return true;
}

ScoreService::ScoreService(ScoreStore& store, int rateLimitPerMinute, Clock clock)
    : store_(store), rateLimiter_(rateLimitPerMinute, 60 * 1000), clock_(std::move(clock))
{
}

ScoreLists ScoreService::CurrentLists(std::int64_t nowSeconds)
{
    const std::int64_t startOfDay = nowSeconds - nowSeconds % 86400;
    ScoreLists lists;
    lists.generatedAt = nowSeconds;
    lists.lists = {
        {QStringLiteral("allTime"), QStringLiteral("All time"), store_.Best(0, kListLength)},
        {QStringLiteral("last7Days"), QStringLiteral("Last 7 days"),
         store_.Best(nowSeconds - 7 * 86400, kListLength)},
        {QStringLiteral("today"), QStringLiteral("Today"), store_.Best(startOfDay, kListLength)},
    };
    return lists;
}

HttpResponse ScoreService::Handle(const HttpRequest& request, const QString& clientAddress)
{
    QByteArray path, query;
    if (!SplitRequestTarget(request.target, path, query))
        return HttpResponse::Text(400, "bad request target\n");
    const bool isScript = path == "/php/score.php/" || path == "/php/score.php";
    const bool readOnly = request.method == "HEAD" && !isScript;
    if (request.method != "GET" && !readOnly) {
        HttpResponse response = HttpResponse::Text(405, "method not allowed\n");
        response.AddHeader("Allow", isScript ? "GET" : "GET, HEAD");
        return response;
    }

    try {
        if (isScript)
            return Submit(query, clientAddress);
        if (path == "/healthz")
            return store_.Healthy() ? HttpResponse::Text(200, "ok\n")
                                    : HttpResponse::Text(503, "database unavailable\n");
        if (path == "/" || path == "/scores.json") {
            const std::int64_t now = clock_() / 1000;
            const bool isPage = path == "/";
            HttpResponse response;
            response.body = pages_.Get(path, now, [this, now, isPage] {
                const ScoreLists lists = CurrentLists(now);
                return isPage ? RenderScorePage(lists) : RenderScoreJson(lists);
            });
            if (isPage) {
                response.contentType = "text/html; charset=utf-8";
                // No script, style or frame from anywhere else, ever.
                response.AddHeader("Content-Security-Policy",
                                   "default-src 'none'; style-src 'unsafe-inline'; "
                                   "frame-ancestors 'none'");
            } else {
                response.contentType = "application/json";
            }
            return response;
        }
    } catch (const DatabaseError&) {
        return HttpResponse::Text(503, "database unavailable\n");
    }
    return HttpResponse::Text(404, "not found\n");
}

HttpResponse ScoreService::Submit(const QByteArray& query, const QString& clientAddress)
{
    const SubmissionResult parsed = ParseSubmissionQuery(query);
    if (!parsed.submission)
        return HttpResponse::Text(400, "refused: " + parsed.error.toUtf8() + '\n');
    const std::int64_t nowMs = clock_();
    // Counted per address group: one IPv6 client has a whole /64.
    if (!rateLimiter_.Allow(AddressGroup(QHostAddress(clientAddress)), nowMs))
        return HttpResponse::Text(429, "too many submissions, try again in a minute\n");
    const std::int64_t now = nowMs / 1000;
    const ScoreRecord record{parsed.submission->name, parsed.submission->score, now, clientAddress};
    const bool stored = store_.AddUnlessRecent(record, now - kDuplicateWindowSeconds);
    if (stored)
        pages_.Forget();
    return HttpResponse::Text(200, stored ? "stored\n" : "already stored\n");
}
