#pragma once
// A notice that may come with every request but should reach the log only
// now and then: the first time, and after that at most once per interval,
// with a count of the ones held back. The caller passes the time, so tests
// need no clock.
#include <cstdint>
#include <optional>

class NoticeThrottle {
public:
    explicit NoticeThrottle(std::int64_t intervalMs) : intervalMs_(intervalMs) {}

    // Whether to say it at nowMs: the number held back since it was last
    // said (0 the first time), or nothing while it is to be held back.
    std::optional<int> Due(std::int64_t nowMs);

private:
    std::int64_t intervalMs_;
    std::optional<std::int64_t> lastSaidMs_;
    int heldBack_ = 0;
};
