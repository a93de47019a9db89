#pragma once
// What becomes of each submission of a batch, from what the database holds
// before it: the same rules for SQLite and PostgreSQL, applied in the
// order the submissions came (see ScoreStore::AddAll).
#include "ScoreStore.h"

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

namespace brickvault::server {

struct BatchFacts {
    // Per record: the time of the newest row with its name, score and
    // client, if there is one.
    QList<std::optional<std::int64_t>> newestRepeat;
    // Per client: the submissions counted in each second of the last minute
    // (at least those after the earliest record's time minus 60 s).
    QHash<QString, std::map<std::int64_t, int>> counted;
};

struct BatchPlan {
    QList<StoreOutcome> outcomes; // per record
    // Submissions to add to the counts, per (client, second).
    std::map<std::pair<QString, std::int64_t>, int> newCounts;
};

// clients: per record, its client (AddressGroup of its address).
BatchPlan DecideBatch(const QList<ScoreRecord>& records, const QStringList& clients, const BatchFacts& facts,
                      const StoreRules& rules);

// The seconds a minute's count covers for a record at second t: after
// t - kRateWindowSeconds, up to t.
constexpr std::int64_t kRateWindowSeconds = 60;

} // namespace brickvault::server
