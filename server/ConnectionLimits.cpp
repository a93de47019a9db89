#include "ConnectionLimits.h"

#include <algorithm>

namespace brickvault::server {

ConnectionLimits::Verdict ConnectionLimits::Check(const QString& client) const
{
    if (!client.isEmpty() && perClient_.value(client) >= maxPerClient_)
        return Verdict::OverClient;
    if (open() >= maxTotal_)
        return Verdict::OverTotal;
    return Verdict::Serve;
}

void ConnectionLimits::Open(Id id, const QString& client)
{
    if (connections_.contains(id))
        return;
    connections_.insert(id, Connection{client, std::nullopt});
    if (!client.isEmpty())
        ++perClient_[client];
    SetIdle(id, true);
}

void ConnectionLimits::SetIdle(Id id, bool idle)
{
    const auto it = connections_.find(id);
    if (it == connections_.end())
        return;
    if (it->idleSince) {
        idle_.erase(*it->idleSince);
        it->idleSince.reset();
    }
    if (idle) {
        it->idleSince = ++clock_;
        idle_.emplace(*it->idleSince, id);
    }
}

void ConnectionLimits::Close(Id id)
{
    const auto it = connections_.find(id);
    if (it == connections_.end())
        return;
    if (it->idleSince)
        idle_.erase(*it->idleSince);
    if (!it->client.isEmpty()) {
        const auto count = perClient_.find(it->client);
        if (count != perClient_.end() && --count.value() <= 0)
            perClient_.erase(count);
    }
    connections_.erase(it);
}

std::optional<ConnectionLimits::Id> ConnectionLimits::LongestIdle() const
{
    if (idle_.empty())
        return std::nullopt;
    return idle_.begin()->second;
}

QList<ConnectionLimits::Id> ConnectionLimits::From(const QString& client) const
{
    QList<Id> ids;
    for (auto it = connections_.begin(); it != connections_.end(); ++it)
        if (it->client == client)
            ids.append(it.key());
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace brickvault::server
