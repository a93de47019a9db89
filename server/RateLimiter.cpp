#include "RateLimiter.h"

namespace brickvault::server {

bool RateLimiter::Allow(const QString& address, std::int64_t nowMs)
{
    if (nowMs - lastSweepMs_ >= windowMs_)
        ForgetQuiet(nowMs);
    std::deque<std::int64_t>& times = recent_[address];
    while (!times.empty() && times.front() <= nowMs - windowMs_)
        times.pop_front();
    if (times.size() >= std::size_t(limit_))
        return false;
    times.push_back(nowMs);
    return true;
}

void RateLimiter::ForgetQuiet(std::int64_t nowMs)
{
    lastSweepMs_ = nowMs;
    for (auto it = recent_.begin(); it != recent_.end();) {
        if (it->empty() || it->back() <= nowMs - windowMs_)
            it = recent_.erase(it);
        else
            ++it;
    }
}

} // namespace brickvault::server
