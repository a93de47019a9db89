#pragma once
// At most `limit` submissions from one client in any window of `windowMs`;
// the caller passes the time, so tests need no clock.
//
// The clients it remembers are bounded, so that many clients (a /48 of
// IPv6 networks behind a trusted proxy, say) cannot make it grow without
// end: when the table is full, the client seen least recently is forgotten
// to make room. A forgotten client starts again from nothing, as any client
// could by taking another address, so this loosens no limit that holds.
#include <QHash>
#include <QString>

#include <cstdint>
#include <list>
#include <vector>

namespace brickvault::server {

class RateLimiter {
public:
    // At most about 7 MB at the default limit of 30 a minute, when every
    // client holds 30 times.
    static constexpr int kMaxClients = 16384;

    RateLimiter(int limit, std::int64_t windowMs, int maxClients = kMaxClients);

    // Counts one submission from client at nowMs and says whether it is
    // within the limit. A refused one is not counted.
    bool Allow(const QString& client, std::int64_t nowMs);

    // Clients currently remembered: at most maxClients, and fewer once
    // quiet ones are forgotten.
    qsizetype TrackedAddresses() const { return index_.size(); }

private:
    // The times of one client's counted submissions within the window,
    // oldest first, in a ring that grows as needed up to the limit.
    struct Client {
        QString key;
        std::vector<std::int64_t> ring;
        std::size_t first = 0;
        std::size_t count = 0;

        void DropOlderThan(std::int64_t oldestKept);
        void Push(std::int64_t time, std::size_t most);
        std::int64_t Newest() const { return ring[(first + count - 1) % ring.size()]; }
    };
    using Clients = std::list<Client>; // most recently seen first

    void ForgetQuiet(std::int64_t nowMs);

    int limit_;
    std::int64_t windowMs_;
    int maxClients_;
    Clients clients_;
    QHash<QString, Clients::iterator> index_;
    std::int64_t lastSweepMs_ = 0;
};

} // namespace brickvault::server
