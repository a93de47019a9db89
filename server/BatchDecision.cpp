/*
 * Goes through a batch's records in order and gives each one a verdict: rate limited, duplicate or
 * stored. It starts from the database facts and adds what earlier records of the same batch did.
 * It also returns the per-(client, second) counts added by each record that was not rate limited.
 */
#include "BatchDecision.h"

#include <algorithm>
#include <tuple>

namespace brickvault::server {

BatchPlan DecideBatch(const QList<ScoreRecord>& records, const QStringList& clients, const BatchFacts& facts,
                      const StoreRules& rules)
{
    BatchPlan plan;
    plan.outcomes.reserve(records.size());
    QHash<QString, std::map<std::int64_t, int>> counted = facts.counted;
    // The newest stored time per (client, name, score) within this batch.
    std::map<std::tuple<QString, QString, std::int32_t>, std::int64_t> storedHere;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const ScoreRecord& record = records[i];
        const QString& client = clients[i];
        const std::int64_t t = record.submittedAt;
        std::map<std::int64_t, int>& seconds = counted[client];
        int inLastMinute = 0;
        // Sums the client's counts for seconds after t - kRateWindowSeconds up to t; with a window
        // of 60 and t = 1000, seconds 941 through 1000 count.
        for (auto it = seconds.upper_bound(t - kRateWindowSeconds); it != seconds.end() && it->first <= t; ++it)
            inLastMinute += it->second;
        if (inLastMinute >= rules.maxPerMinute) {
            plan.outcomes.append(StoreOutcome::RateLimited);
            continue;
        }
        // Duplicates also add to the rate, because counting happens before the duplicate check.
        ++seconds[t];
        ++plan.newCounts[{client, t}];

        const auto key = std::make_tuple(client, record.name, record.score);
        std::optional<std::int64_t> newest = facts.newestRepeat.value(i);
        if (const auto here = storedHere.find(key); here != storedHere.end())
            newest = std::max(newest.value_or(here->second), here->second);
        // A repeat stored at t - duplicateWindowSeconds or later, the edge included, is a
        // duplicate.
        if (newest && *newest >= t - rules.duplicateWindowSeconds) {
            plan.outcomes.append(StoreOutcome::Duplicate);
            continue;
        }
        plan.outcomes.append(StoreOutcome::Stored);
        auto [slot, added] = storedHere.emplace(key, t);
        if (!added)
            slot->second = std::max(slot->second, t);
    }
    return plan;
}

} // namespace brickvault::server
