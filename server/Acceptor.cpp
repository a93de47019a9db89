#include "Acceptor.h"

#include <cerrno>
#include <cstring>

#include <sys/socket.h>

namespace brickvault::server {

Acceptor::Acceptor(qintptr listeningDescriptor, NewConnection onConnection, Notice notice)
    : descriptor_(listeningDescriptor),
      onConnection_(std::move(onConnection)),
      notice_(std::move(notice)),
      notifier_(listeningDescriptor, QSocketNotifier::Read)
{
    connect(&notifier_, &QSocketNotifier::activated, this, &Acceptor::AcceptWaiting);
    retry_.setSingleShot(true);
    retry_.setInterval(kRetryMs);
    connect(&retry_, &QTimer::timeout, this, &Acceptor::Resume);
}

void Acceptor::DescriptorFreed()
{
    if (paused_)
        Resume();
}

void Acceptor::AcceptWaiting()
{
    // A bounded number per wake-up, so that a flood of connections cannot
    // keep the loop from the ones already open.
    for (int taken = 0; taken < 64; ++taken) {
        const int descriptor = ::accept4(int(descriptor_), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (descriptor < 0) {
            const int error = errno;
            if (error == EINTR || error == ECONNABORTED || error == EPROTO)
                continue; // that one is gone; others may wait
            if (error != EAGAIN && error != EWOULDBLOCK) {
                // Out of descriptors (EMFILE, ENFILE) or memory (ENOBUFS,
                // ENOMEM), or anything else that would only fail again.
                Pause(error);
            } else if (short_) {
                // Nothing more waits: every connection that had to wait is in.
                short_ = false;
                notice_(QStringLiteral("accepting connections again"));
            }
            return;
        }
        onConnection_(descriptor);
    }
}

void Acceptor::Pause(int error)
{
    paused_ = true;
    notifier_.setEnabled(false);
    retry_.start();
    // Said once until the waiting connections are all in, not for each of
    // the single connections taken as others close.
    if (!short_) {
        short_ = true;
        notice_(QStringLiteral("cannot accept connections (%1): waiting until one closes")
                    .arg(QString::fromLocal8Bit(std::strerror(error))));
    }
}

void Acceptor::Resume()
{
    paused_ = false;
    // Watched again, the listening socket reports at once when connections
    // still wait; if accept fails again, the pause starts over.
    retry_.stop();
    notifier_.setEnabled(true);
}

} // namespace brickvault::server
