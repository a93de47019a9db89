#include "ScoreService.h"

#include "ClientAddress.h"
#include "HttpError.h"
#include "HttpUrl.h"
#include "ScoreJson.h"
#include "ScorePage.h"
#include "Submission.h"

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

ScoreService::ScoreService(DatabaseWorker& worker, int rateLimitPerMinute, Clock clock)
    : worker_(worker), rateLimiter_(rateLimitPerMinute, 60 * 1000), clock_(std::move(clock))
{
}

void ScoreService::Handle(const HttpRequest& request, const QString& clientAddress, const Reply& reply)
{
    QByteArray path, query;
    if (!SplitRequestTarget(request.target, path, query))
        return reply(HttpResponse::Text(400, "bad request target\n"));
    const bool isScript = path == "/php/score.php/" || path == "/php/score.php";
    const bool readOnly = request.method == "HEAD" && !isScript;
    if (request.method != "GET" && !readOnly) {
        HttpResponse response = HttpResponse::Text(405, "method not allowed\n");
        response.AddHeader("Allow", isScript ? "GET" : "GET, HEAD");
        return reply(response);
    }

    if (isScript)
        return Submit(query, clientAddress, reply);
    if (path == "/healthz")
        return reply(worker_.Healthy() ? HttpResponse::Text(200, "ok\n")
                                       : HttpResponse::Text(503, "database unavailable\n"));
    if (path == "/" || path == "/scores.json")
        return reply(Lists(path == "/"));
    reply(HttpResponse::Text(404, "not found\n"));
}

HttpResponse ScoreService::Lists(bool isPage)
{
    worker_.WantFreshLists();
    HttpResponse response;
    const ScoreLists& lists = worker_.lists();
    response.body = pages_.Get(isPage ? "/" : "/scores.json", worker_.listsVersion(), [&lists, isPage] {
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

void ScoreService::Submit(const QByteArray& query, const QString& clientAddress, const Reply& reply)
{
    const SubmissionResult parsed = ParseSubmissionQuery(query);
    if (!parsed.submission)
        return reply(HttpResponse::Text(400, "refused: " + parsed.error.toUtf8() + '\n'));
    const std::int64_t nowMs = clock_();
    // Counted per address group, and checked for repeats by the same: one
    // IPv6 client has a whole /64.
    const QString client = AddressGroup(QHostAddress(clientAddress));
    if (!rateLimiter_.Allow(client, nowMs))
        return reply(HttpResponse::Text(429, "too many submissions, try again in a minute\n"));
    const ScoreRecord record{parsed.submission->name, parsed.submission->score, nowMs / 1000, clientAddress, client};
    const bool queued = worker_.Submit(record, [reply](DatabaseWorker::Outcome outcome) {
        switch (outcome) {
        case DatabaseWorker::Outcome::Stored:
            return reply(HttpResponse::Text(200, "stored\n"));
        case DatabaseWorker::Outcome::AlreadyStored:
            return reply(HttpResponse::Text(200, "already stored\n"));
        case DatabaseWorker::Outcome::Failed:
            return reply(HttpResponse::Text(503, "database unavailable\n"));
        case DatabaseWorker::Outcome::TimedOut:
            return reply(HttpResponse::Text(503, "database busy, try again later\n"));
        }
    });
    if (!queued)
        reply(HttpResponse::Text(503, "server busy, try again later\n"));
}
