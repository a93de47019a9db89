/*
 * Passes a notice at most once per interval, counting the ones held back.
 */
#include "NoticeThrottle.h"

std::optional<int> NoticeThrottle::Due(std::int64_t nowMs)
{
    if (lastSaidMs_ && nowMs - *lastSaidMs_ < intervalMs_) {
        ++heldBack_;
        return std::nullopt;
    }
    lastSaidMs_ = nowMs;
    const int heldBack = heldBack_;
    heldBack_ = 0;
    return heldBack;
}
