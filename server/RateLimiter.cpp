/*
 * Limits submissions per client over a sliding window, keeping each client's counted times in a
 * ring. Clients sit in a list ordered from most to least recently seen, and a hash maps each key
 * to its list node. Allow first sweeps out quiet clients, at most once per window. It then moves
 * or creates the caller's node at the front, drops times outside the window, and refuses the
 * submission once the limit is reached.
 */
#include "RateLimiter.h"

#include <algorithm>

namespace brickvault::server {

RateLimiter::RateLimiter(int limit, std::int64_t windowMs, int maxClients)
    : limit_(limit), windowMs_(windowMs), maxClients_(std::max(1, maxClients))
{
}

bool RateLimiter::Allow(const QString& client, std::int64_t nowMs)
{
    // lastSweepMs_ starts at 0, so sweeps happen only after each window of time has passed, not on
    // every call.
    if (nowMs - lastSweepMs_ >= windowMs_)
        ForgetQuiet(nowMs);
    auto found = index_.constFind(client);
    Clients::iterator entry;
    if (found != index_.constEnd()) {
        entry = *found;
        // splice moves the node without invalidating the iterators stored in index_.
        clients_.splice(clients_.begin(), clients_, entry);
    } else {
        if (index_.size() >= maxClients_) {
            // The least recently seen makes room, its memory reused.
            index_.remove(clients_.back().key);
            clients_.splice(clients_.begin(), clients_, std::prev(clients_.end()));
            clients_.front() = Client{};
        } else {
            clients_.emplace_front();
        }
        entry = clients_.begin();
        entry->key = client;
        index_.insert(client, entry);
    }
    // With windowMs 60000 and nowMs 100000, times from 40001 on are kept.
    entry->DropOlderThan(nowMs - windowMs_ + 1);
    if (entry->count >= std::size_t(limit_))
        return false;
    entry->Push(nowMs, std::size_t(limit_));
    return true;
}

void RateLimiter::Client::DropOlderThan(std::int64_t oldestKept)
{
    while (count > 0 && ring[first] < oldestKept) {
        first = (first + 1) % ring.size();
        --count;
    }
}

void RateLimiter::Client::Push(std::int64_t time, std::size_t most)
{
    // The ring is full only below the limit, because Allow refuses once count reaches it. At limit
    // 30 it grows 4, 8, 16, 30, copying the times oldest first so first can restart at 0.
    if (count == ring.size()) {
        // Grows by doubling, never beyond the limit: a client at the default
        // limit holds at most 30 times.
        std::vector<std::int64_t> larger(std::min(most, std::max<std::size_t>(4, 2 * ring.size())));
        for (std::size_t i = 0; i < count; ++i)
            larger[i] = ring[(first + i) % ring.size()];
        ring = std::move(larger);
        first = 0;
    }
    ring[(first + count) % ring.size()] = time;
    ++count;
}

void RateLimiter::ForgetQuiet(std::int64_t nowMs)
{
    lastSweepMs_ = nowMs;
    for (auto it = clients_.begin(); it != clients_.end();) {
        // Forgets a client whose newest time has left the window, as well as any client with no
        // times.
        if (it->count == 0 || it->Newest() <= nowMs - windowMs_) {
            index_.remove(it->key);
            it = clients_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace brickvault::server
