#pragma once
// The three lists of the online high scores, as the page and the JSON
// document show them.
#include "ScoreRecord.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace brickvault::server {

struct ScoreList {
    QString key;     // "allTime", "last7Days", "today"
    QString title;   // "All time", ...
    QList<ScoreRecord> records; // best first
};

struct ScoreLists {
    std::int64_t generatedAt = 0; // seconds since 1970, UTC
    int listLength = 100;         // the most records a list holds
    QList<ScoreList> lists;
};

} // namespace brickvault::server
