#pragma once
// Where submissions are kept. One interface for the embedded SQLite file
// and a shared PostgreSQL server.
#include "ScoreRecord.h"

#include <QList>

#include <cstdint>

class ScoreStore {
public:
    virtual ~ScoreStore() = default;

    // Stores record unless the same name and score came from the same
    // address at or after notBefore; true when it was stored.
    virtual bool AddUnlessRecent(const ScoreRecord& record, std::int64_t notBefore) = 0;

    // The best `limit` records submitted at or after since, best first; on
    // equal scores the earlier submission first.
    virtual QList<ScoreRecord> Best(std::int64_t since, int limit) = 0;

    // True when the database answers.
    virtual bool Healthy() = 0;
};
