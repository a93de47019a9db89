#pragma once
// What the server answers, by path:
//   GET /php/score.php/?action=add&...  a submission from the game
//   GET /                               the high-score page
//   GET /scores.json                    the same lists for programs
//   GET /healthz                        "ok" while the database answers
// The request target may be in origin-form ("/php/...") or, as sent
// through a proxy, absolute-form ("http://host:port/php/...").
#include "HttpRequestReader.h"
#include "HttpResponse.h"
#include "RateLimiter.h"
#include "RenderedPages.h"
#include "ScoreLists.h"
#include "ScoreStore.h"

#include <QString>

#include <cstdint>
#include <functional>

class ScoreService {
public:
    // The same name and score from the same address within this time are
    // stored once.
    static constexpr std::int64_t kDuplicateWindowSeconds = 10 * 60;
    static constexpr int kListLength = 100;

    using Clock = std::function<std::int64_t()>; // milliseconds since 1970, UTC

    ScoreService(ScoreStore& store, int rateLimitPerMinute, Clock clock);

    HttpResponse Handle(const HttpRequest& request, const QString& clientAddress);

    ScoreLists CurrentLists(std::int64_t nowSeconds);

private:
    HttpResponse Submit(const QByteArray& query, const QString& clientAddress);

    ScoreStore& store_;
    RateLimiter rateLimiter_;
    Clock clock_;
    RenderedPages pages_;
};

// The path and query of a request target in origin-form or absolute-form;
// false for anything else.
bool SplitRequestTarget(const QByteArray& target, QByteArray& path, QByteArray& query);
