#pragma once
// The bounds on open connections: in all, and from one client (an address
// group, see AddressGroup), so that one address holding connections open
// cannot take every place and shut out the others, health probes included.
#include <QHash>
#include <QString>

namespace brickvault::server {

class ConnectionLimits {
public:
    enum class Verdict { Serve, OverTotal, OverClient };

    ConnectionLimits(int maxTotal, int maxPerClient) : maxTotal_(maxTotal), maxPerClient_(maxPerClient) {}

    // Counts a new connection from client and says whether it is within the
    // bounds. It counts either way, until Close. An empty client is counted
    // in the total only (a trusted proxy speaks for many clients).
    Verdict Open(const QString& client);
    void Close(const QString& client);

    int open() const { return open_; }
    int OpenFrom(const QString& client) const { return perClient_.value(client); }

private:
    int maxTotal_;
    int maxPerClient_;
    int open_ = 0;
    QHash<QString, int> perClient_;
};

} // namespace brickvault::server
