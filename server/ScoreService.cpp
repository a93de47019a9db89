/*
 * Routes each HTTP request to one handler by its path, after checking the method against the route
 * table, and gives every handler the same reply callback. The read-only handlers answer at once
 * from the worker's current lists, which pages_ renders once per lists version. Submit checks, in
 * order, the block list, the parse result, the score cap and the in-process rate limit. It then
 * queues the record with the DatabaseWorker and answers from the worker's completion callback. The
 * worker is held by reference, so it must outlive the service. Metrics are served only after
 * SetMetrics.
 */
#include "ScoreService.h"

#include "ClientAddress.h"
#include "ScoreJson.h"
#include "ScorePage.h"
#include "ScoreProtocol.h"
#include "Submission.h"
#include "Url.h"

#include <algorithm>
#include <iterator>

namespace brickvault::server {

namespace {

// A string_view need not end in a null byte, so its size is passed explicitly.
QByteArray Bytes(std::string_view text) { return QByteArray(text.data(), qsizetype(text.size())); }

} // namespace

bool SplitRequestTarget(const QByteArray& target, QByteArray& path, QByteArray& query)
{
    QByteArray originForm = target;
    // Anything not starting with '/' goes to the URL parser; when parsing fails the function
    // returns false and Handle answers 400.
    if (!target.startsWith('/')) {
        // Absolute-form, as a proxy forwards the game's request.
        const url::ParsedUrl parsed =
            url::ParseHttpUrl(std::string_view(target.constData(), std::size_t(target.size())));
        if (!parsed.url)
            return false;
        originForm = QByteArray::fromStdString(parsed.url->target);
    }
    // The first '?' splits. Example: "/scores.json?x=1" gives the path "/scores.json" and the
    // query "x=1"; "/" gives "/" and an empty query. The path is compared with the routes byte for
    // byte, with no decoding.
    const qsizetype mark = originForm.indexOf('?');
    path = mark < 0 ? originForm : originForm.left(mark);
    query = mark < 0 ? QByteArray() : originForm.mid(mark + 1);
    return true;
}

// One entry per path the server answers. A read-only path takes HEAD as
// well as GET; the submission path takes GET only.
struct ScoreService::Route {
    QByteArray path;
    bool readOnly;
    // A pointer to a member function, called on this by Handle.
    void (ScoreService::*handle)(const QByteArray& query, const QString& clientAddress, const Reply& reply);
};

const ScoreService::Route ScoreService::kRoutes[] = {
    {Bytes(protocol::kScriptPath), false, &ScoreService::Submit},
    // The script without its trailing slash, as web servers take it too.
    {Bytes(protocol::kScriptPath).chopped(1), false, &ScoreService::Submit},
    {"/", true, &ScoreService::Page},
    {"/scores.json", true, &ScoreService::Json},
    {"/healthz", true, &ScoreService::Health},
    {"/metrics", true, &ScoreService::Counters},
};

// The limiter's window is 60 * 1000 ms, one minute in the clock's milliseconds.
ScoreService::ScoreService(DatabaseWorker& worker, int rateLimitPerMinute, Clock clock)
    : worker_(worker), rateLimiter_(rateLimitPerMinute, 60 * 1000), clock_(std::move(clock))
{
}

void ScoreService::SetMetrics(const Metrics* metrics, Gauges gauges, Allowed allowed)
{
    metrics_ = metrics;
    gauges_ = std::move(gauges);
    metricsAllowed_ = std::move(allowed);
}

void ScoreService::Handle(const HttpRequest& request, const QString& clientAddress, const Reply& reply)
{
    QByteArray path, query;
    if (!SplitRequestTarget(request.target, path, query))
        return reply(HttpResponse::Text(400, "bad request target\n"));
    // A linear search in which the first matching path wins.
    const auto route = std::find_if(std::begin(kRoutes), std::end(kRoutes),
                                    [&path](const Route& r) { return r.path == path; });
    const bool known = route != std::end(kRoutes);
    // An unknown path is read-only too: HEAD gets its 404, POST a 405.
    const bool readOnly = !known || route->readOnly;
    // The method is checked before the path is known. Example: POST / and POST /nope both get 405
    // with "GET, HEAD", a HEAD on the script path gets 405 with "GET", and HEAD /nope gets 404.
    if (request.method != "GET" && !(request.method == "HEAD" && readOnly)) {
        HttpResponse response = HttpResponse::Text(405, "method not allowed\n");
        response.AddHeader("Allow", readOnly ? "GET, HEAD" : "GET");
        return reply(response);
    }
    if (!known)
        return reply(HttpResponse::Text(404, "not found\n"));
    (this->*route->handle)(query, clientAddress, reply);
}

QByteArray ScoreService::RenderedLists(const QByteArray& path, QByteArray (*render)(const ScoreLists&))
{
    worker_.WantFreshLists();
    const ScoreLists& lists = worker_.lists();
    // The cache is keyed by path and listsVersion, so a page is rendered again only when the
    // worker's lists have a new version.
    return pages_.Get(path, worker_.listsVersion(), [&lists, render] { return render(lists); });
}

void ScoreService::Page(const QByteArray&, const QString&, const Reply& reply)
{
    HttpResponse response;
    response.body = RenderedLists("/", RenderScorePage);
    response.contentType = "text/html; charset=utf-8";
    // No script, style or frame from anywhere else, ever.
    response.AddHeader("Content-Security-Policy",
                       "default-src 'none'; style-src 'unsafe-inline'; "
                       "frame-ancestors 'none'");
    reply(response);
}

void ScoreService::Json(const QByteArray&, const QString&, const Reply& reply)
{
    HttpResponse response;
    response.body = RenderedLists("/scores.json", RenderScoreJson);
    response.contentType = "application/json";
    reply(response);
}

void ScoreService::Health(const QByteArray&, const QString&, const Reply& reply)
{
    reply(worker_.Healthy() ? HttpResponse::Text(200, "ok\n") : HttpResponse::Text(503, "database unavailable\n"));
}

void ScoreService::Counters(const QByteArray&, const QString& clientAddress, const Reply& reply)
{
    // Without metrics the path answers exactly as an unknown one would.
    if (!metrics_)
        return reply(HttpResponse::Text(404, "not found\n"));
    // Not for the public: the counters show how busy the server is and
    // how it refuses.
    if (!metricsAllowed_ || !metricsAllowed_(QHostAddress(clientAddress)))
        return reply(HttpResponse::Text(403, "the counters are for the operator's own networks\n"));
    HttpResponse response;
    // Without a gauges function, default-constructed gauges are rendered.
    response.body = metrics_->Render(gauges_ ? gauges_() : MetricsGauges{});
    response.contentType = "text/plain; version=0.0.4; charset=utf-8";
    reply(response);
}

void ScoreService::Submit(const QByteArray& query, const QString& clientAddress, const Reply& reply)
{
    const SubmissionResult parsed = ParseSubmissionQuery(query);
    // The name goes into the log with whatever became of it.
    const std::optional<QString> name =
        parsed.submission ? std::optional<QString>(parsed.submission->name) : std::nullopt;
    const auto answer = [&reply, &name](int status, const QByteArray& text, const char* outcome) {
        HttpResponse response = HttpResponse::Text(status, text);
        response.outcome = outcome;
        response.name = name;
        reply(response);
    };
    // The block is checked first, so a blocked network is refused even when its request would be
    // invalid.
    if (worker_.blocked().Contains(QHostAddress(clientAddress)))
        return answer(403, "refused: submissions from this network are blocked\n", outcome::kBlocked);
    if (!parsed.submission)
        return answer(400, "refused: " + parsed.error.toUtf8() + '\n', outcome::kInvalid);
    if (maxScore_ && parsed.submission->score > *maxScore_)
        return answer(400, "refused: score above " + QByteArray::number(*maxScore_) + ", the highest this server takes\n",
                      outcome::kTooHigh);
    // One clock reading serves both the rate limit and the stored time. Example: 61500 ms is
    // counted at 61500 and stored as second 61.
    const std::int64_t nowMs = clock_();
    // Counted per address group, as the store checks for repeats: one
    // IPv6 client has a whole /64. The database counts again, for every
    // server that shares it.
    if (!rateLimiter_.Allow(AddressGroup(QHostAddress(clientAddress)), nowMs))
        return answer(429, "too many submissions, try again in a minute\n", outcome::kRateLimited);
    const ScoreRecord record{parsed.submission->name, parsed.submission->score, nowMs / 1000, clientAddress};
    // reply and name are captured by value: the callback runs after Submit has returned, when
    // references to its locals would no longer be valid.
    const bool queued = worker_.Submit(record, [reply, name](DatabaseWorker::Outcome result) {
        const auto answer = [&reply, &name](int status, const QByteArray& text, const char* word) {
            HttpResponse response = HttpResponse::Text(status, text);
            response.outcome = word;
            response.name = name;
            reply(response);
        };
        switch (result) {
        case DatabaseWorker::Outcome::Stored:
            return answer(200, "stored\n", outcome::kStored);
        case DatabaseWorker::Outcome::AlreadyStored:
            return answer(200, "already stored\n", outcome::kDuplicate);
        case DatabaseWorker::Outcome::RateLimited:
            return answer(429, "too many submissions, try again in a minute\n", outcome::kRateLimited);
        case DatabaseWorker::Outcome::Failed:
            return answer(503, "database unavailable\n", outcome::kDatabaseError);
        case DatabaseWorker::Outcome::TimedOut:
            return answer(503, "database busy, try again later\n", outcome::kDatabaseTimeout);
        }
    });
    // When the queue is full, the client is answered at once.
    if (!queued)
        answer(503, "server busy, try again later\n", outcome::kQueueFull);
}

} // namespace brickvault::server
