#pragma once
// Tells an orderly close by the peer (its FIN: end of stream) from a reset
// (RST) after the fact. Qt reports both as RemoteHostClosedError and closes
// its descriptor at once, so the probe keeps a duplicate of the connected
// socket's descriptor: the connection stays inspectable until the probe is
// gone, and the kernel's TCP state then says how the peer ended it.
#include <QtGlobal>

namespace brickvault::net {

class PeerCloseProbe {
public:
    // descriptor: a connected TCP socket's descriptor; it is duplicated,
    // not taken over. An invalid one gives a probe that never sees an
    // orderly close.
    explicit PeerCloseProbe(qintptr descriptor);
    ~PeerCloseProbe();
    PeerCloseProbe(const PeerCloseProbe&) = delete;
    PeerCloseProbe& operator=(const PeerCloseProbe&) = delete;

    // True when the peer ended its side with an orderly close and the
    // connection was not reset. Only meaningful once the peer has closed.
    bool ClosedInOrder() const;

private:
    int descriptor_ = -1;
};

} // namespace brickvault::net
