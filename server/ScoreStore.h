#pragma once
// Where submissions are kept. One interface for the embedded SQLite file
// and a shared PostgreSQL server. A store is used from one thread only.
#include "DatabaseError.h"
#include "ScoreRecord.h"

#include <QList>
#include <QStringList>

#include <climits>
#include <cstdint>

namespace brickvault::server {

enum class StoreOutcome {
    Stored,
    Duplicate,   // the same name and score came from the same client within the window
    RateLimited, // the client has sent its share of submissions this minute, counted by every server
};

struct StoreRules {
    std::int64_t duplicateWindowSeconds = 10 * 60;
    // Submissions a minute from one client, counted in the database so
    // that every server sharing it counts them together.
    int maxPerMinute = 30;
};

// A change an operator made (a removal, a block), as each server reads it.
struct OperatorChange {
    std::int64_t id = 0;        // counts up with every change
    std::int64_t changedAt = 0; // seconds since 1970, UTC
    QString what;               // "blocked 203.0.113.0/24", ...
};

class ScoreStore {
public:
    virtual ~ScoreStore() = default;

    // Takes the records in one transaction, one after the other. A record
    // is RateLimited when its client (the one the rate limit counts: the
    // IPv4 address, or the IPv6 /64, see AddressGroup) has had
    // rules.maxPerMinute submissions counted in the minute up to its own
    // time; it is then not counted. Every other one is counted, and is a
    // Duplicate when the same name and score came from the same client
    // within rules.duplicateWindowSeconds before it, earlier records of the
    // same call included; otherwise it is Stored. Throws DatabaseError
    // when the transaction failed: then none of them was stored.
    virtual QList<StoreOutcome> AddAll(const QList<ScoreRecord>& records, const StoreRules& rules) = 0;
    // AddAll with the duplicate check alone: whether each was stored.
    QList<bool> AddAllUnlessRecent(const QList<ScoreRecord>& records, std::int64_t windowSeconds)
    {
        QList<bool> stored;
        for (const StoreOutcome outcome : AddAll(records, StoreRules{windowSeconds, INT_MAX}))
            stored.append(outcome == StoreOutcome::Stored);
        return stored;
    }

    // The best `limit` records submitted at or after since, best first; on
    // equal scores the earlier submission first. Throws DatabaseError.
    virtual QList<ScoreRecord> Best(std::int64_t since, int limit) = 0;

    // Commits a small write of its own, so that a database that answers
    // but cannot store (a full disk, a read-only session, a file that is
    // gone) is found without a submission. Throws DatabaseError.
    virtual void ProbeWrite() = 0;

    // The operators' changes after the one numbered after, oldest first;
    // LastChange() is the number of the newest (0 when there is none).
    // Throws DatabaseError.
    virtual QList<OperatorChange> ChangesAfter(std::int64_t) { return {}; }
    virtual std::int64_t LastChange() { return 0; }
    // The networks whose submissions are refused, as Network::Text()
    // writes them. Throws DatabaseError.
    virtual QStringList BlockedNetworks() { return {}; }
    // Forgets the submission counts of seconds before second: the rate
    // limit looks back one minute only. Throws DatabaseError.
    virtual void ForgetCountsBefore(std::int64_t) {}
};

} // namespace brickvault::server
