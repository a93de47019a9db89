#pragma once
// The bounds on open connections: in all, and from one client (an address
// group, see AddressGroup).
//
// A connection counts from its acceptance until its socket is closed. While
// it only waits for its client (no whole request yet, or its answer is out
// and the client has yet to close), it is idle. When every place is taken,
// the connection that has been idle longest gives its place to the new one:
// clients that open connections and leave them idle cannot shut out the
// others, however many addresses they have. A client at its own bound gets
// no more, so that one client cannot take the places of those that wait for
// an answer either.
#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>

namespace brickvault::server {

class ConnectionLimits {
public:
    using Id = std::uint64_t;
    enum class Verdict { Serve, OverTotal, OverClient };

    ConnectionLimits(int maxTotal, int maxPerClient) : maxTotal_(maxTotal), maxPerClient_(maxPerClient) {}

    // Whether one more connection from client fits now. A client at its
    // own bound is OverClient even when the total is reached too. An empty
    // client is bound by the total only (a trusted proxy speaks for many).
    Verdict Check(const QString& client) const;

    // Counts a new connection from client, idle from now.
    void Open(Id id, const QString& client);
    // Busy while its request is answered; idle again (from now) once it only
    // waits for its client.
    void SetIdle(Id id, bool idle);
    // Counts it no more; nothing for an id not counted.
    void Close(Id id);

    // The connection idle for longest, if any is idle.
    std::optional<Id> LongestIdle() const;
    // The connections counted for client, oldest first.
    QList<Id> From(const QString& client) const;

    int open() const { return int(connections_.size()); }
    // Of those, the ones that only wait for their client.
    int idle() const { return int(idle_.size()); }
    int OpenFrom(const QString& client) const { return perClient_.value(client); }

private:
    struct Connection {
        QString client;
        std::optional<std::uint64_t> idleSince; // its place in idle_
    };

    int maxTotal_;
    int maxPerClient_;
    QHash<Id, Connection> connections_;
    QHash<QString, int> perClient_;
    std::map<std::uint64_t, Id> idle_; // by the moment each became idle
    std::uint64_t clock_ = 0;          // counts those moments
};

} // namespace brickvault::server
