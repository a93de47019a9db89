#pragma once
// One stored submission and one row of a list.
#include <QString>

#include <cstdint>

struct ScoreRecord {
    QString name;               // as the player wrote it, at most 20 characters
    std::int32_t score = 0;     // 0 .. 2147483647
    std::int64_t submittedAt = 0; // seconds since 1970, UTC
    QString address;            // the client's IP address, as text
};
