#include "ConnectionLimits.h"

namespace brickvault::server {

ConnectionLimits::Verdict ConnectionLimits::Open(const QString& client)
{
    ++open_;
    int fromClient = 0;
    if (!client.isEmpty())
        fromClient = ++perClient_[client];
    if (open_ > maxTotal_)
        return Verdict::OverTotal;
    if (fromClient > maxPerClient_)
        return Verdict::OverClient;
    return Verdict::Serve;
}

void ConnectionLimits::Close(const QString& client)
{
    --open_;
    if (client.isEmpty())
        return;
    const auto it = perClient_.find(client);
    if (it != perClient_.end() && --it.value() <= 0)
        perClient_.erase(it);
}

} // namespace brickvault::server
