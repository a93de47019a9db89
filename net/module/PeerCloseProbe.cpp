#include "PeerCloseProbe.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <unistd.h>

namespace brickvault::net {

PeerCloseProbe::PeerCloseProbe(qintptr descriptor)
{
    if (descriptor >= 0)
        descriptor_ = ::fcntl(static_cast<int>(descriptor), F_DUPFD_CLOEXEC, 0);
}

PeerCloseProbe::~PeerCloseProbe()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

bool PeerCloseProbe::ClosedInOrder() const
{
    if (descriptor_ < 0)
        return false;
    tcp_info info {};
    socklen_t size = sizeof info;
    if (::getsockopt(descriptor_, IPPROTO_TCP, TCP_INFO, &info, &size) != 0)
        return false;
    // After the peer's FIN our side waits in CLOSE_WAIT for us to close
    // (we hold the duplicate, so we have not); a reset moves the
    // connection straight to CLOSE.
    return info.tcpi_state == TCP_CLOSE_WAIT;
}

} // namespace brickvault::net
