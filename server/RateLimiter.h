#pragma once
// At most `limit` submissions from one address in any window of
// `windowMs`; the caller passes the time, so tests need no clock.
#include <QHash>
#include <QString>

#include <cstdint>
#include <deque>

namespace brickvault::server {

class RateLimiter {
public:
    RateLimiter(int limit, std::int64_t windowMs) : limit_(limit), windowMs_(windowMs) {}

    // Counts one submission from address at nowMs and says whether it is
    // within the limit. A refused one is not counted.
    bool Allow(const QString& address, std::int64_t nowMs);

    // Addresses currently remembered; bounded by forgetting quiet ones.
    qsizetype TrackedAddresses() const { return recent_.size(); }

private:
    void ForgetQuiet(std::int64_t nowMs);

    int limit_;
    std::int64_t windowMs_;
    QHash<QString, std::deque<std::int64_t>> recent_;
    std::int64_t lastSweepMs_ = 0;
};

} // namespace brickvault::server
