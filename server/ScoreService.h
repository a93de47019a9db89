#pragma once
// What the server answers, by path (the table kRoutes in ScoreService.cpp):
//   GET <score script>?action=add&...   a submission from the game (the
//                                       script path is the protocol's)
//   GET /                               the high-score page
//   GET /scores.json                    the same lists for programs
//   GET /healthz                        "ok" while the database answers
//                                       and takes scores
//   GET /metrics                        the counters, in the Prometheus text
//                                       format, for the networks allowed
//                                       (SetMetrics); 403 for anyone else
// A submission is answered once the database worker has committed it (or
// failed to); everything else is answered at once, from the lists the
// worker last read.
// The request target may be in origin-form ("/...") or, as sent
// through a proxy, absolute-form ("http://host:port/...").
#include "DatabaseWorker.h"
#include "HttpRequestReader.h"
#include "HttpResponse.h"
#include "Metrics.h"
#include "Network.h"
#include "RateLimiter.h"
#include "RenderedPages.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace brickvault::server {

class ScoreService {
public:
    using Clock = std::function<std::int64_t()>; // milliseconds since 1970, UTC
    using Reply = std::function<void(const HttpResponse&)>;

    using Gauges = std::function<MetricsGauges()>;
    using Allowed = std::function<bool(const QHostAddress& client)>;

    ScoreService(DatabaseWorker& worker, int rateLimitPerMinute, Clock clock);

    // Scores above maxScore are refused with 400; none when empty.
    void SetMaxScore(std::optional<std::int32_t> maxScore) { maxScore_ = maxScore; }
    // Serves /metrics from metrics and what gauges says at the moment, to
    // the clients allowed says yes to (by the address the server takes as
    // the client's); without metrics, /metrics is not found.
    void SetMetrics(const Metrics* metrics, Gauges gauges, Allowed allowed);

    // Calls reply once with the answer: at once, or for a submission later
    // from the event loop.
    void Handle(const HttpRequest& request, const QString& clientAddress, const Reply& reply);

private:
    struct Route;
    static const Route kRoutes[];

    void Submit(const QByteArray& query, const QString& clientAddress, const Reply& reply);
    void Page(const QByteArray& query, const QString& clientAddress, const Reply& reply);
    void Json(const QByteArray& query, const QString& clientAddress, const Reply& reply);
    void Health(const QByteArray& query, const QString& clientAddress, const Reply& reply);
    void Counters(const QByteArray& query, const QString& clientAddress, const Reply& reply);
    // The body for path from the lists last read, rendered once per reading.
    QByteArray RenderedLists(const QByteArray& path, QByteArray (*render)(const ScoreLists&));

    DatabaseWorker& worker_;
    RateLimiter rateLimiter_;
    Clock clock_;
    RenderedPages pages_;
    std::optional<std::int32_t> maxScore_;
    const Metrics* metrics_ = nullptr;
    Gauges gauges_;
    Allowed metricsAllowed_;
};

// The path and query of a request target in origin-form or absolute-form;
// false for anything else.
bool SplitRequestTarget(const QByteArray& target, QByteArray& path, QByteArray& query);

} // namespace brickvault::server
