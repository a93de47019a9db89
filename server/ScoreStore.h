#pragma once
// Where submissions are kept. One interface for the embedded SQLite file
// and a shared PostgreSQL server. A store is used from one thread only.
#include "DatabaseError.h"
#include "ScoreRecord.h"

#include <QList>

#include <cstdint>

namespace brickvault::server {

class ScoreStore {
public:
    virtual ~ScoreStore() = default;

    // Stores the records in one transaction, each unless the same name and
    // score came from the same client within windowSeconds before it
    // (earlier records of the same call included). The client is the one
    // the rate limit counts: the IPv4 address, or the IPv6 /64 (see
    // AddressGroup). Gives for each record
    // whether it was stored. Throws DatabaseError when the transaction
    // failed: then none of them was stored.
    virtual QList<bool> AddAllUnlessRecent(const QList<ScoreRecord>& records,
                                           std::int64_t windowSeconds) = 0;

    // The best `limit` records submitted at or after since, best first; on
    // equal scores the earlier submission first. Throws DatabaseError.
    virtual QList<ScoreRecord> Best(std::int64_t since, int limit) = 0;

    // Commits a small write of its own, so that a database that answers
    // but cannot store (a full disk, a read-only session, a file that is
    // gone) is found without a submission. Throws DatabaseError.
    virtual void ProbeWrite() = 0;
};

} // namespace brickvault::server
