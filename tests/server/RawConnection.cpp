#include "RawConnection.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

socklen_t ToSockaddr(const QHostAddress& address, quint16 port, sockaddr_storage& storage)
{
    storage = {};
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        auto* in6 = reinterpret_cast<sockaddr_in6*>(&storage);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(port);
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        std::copy(bytes.c, bytes.c + 16, in6->sin6_addr.s6_addr);
        return sizeof(sockaddr_in6);
    }
    auto* in = reinterpret_cast<sockaddr_in*>(&storage);
    in->sin_family = AF_INET;
    in->sin_port = htons(port);
    in->sin_addr.s_addr = htonl(address.toIPv4Address());
    return sizeof(sockaddr_in);
}

int Remaining(const QDeadlineTimer& deadline)
{
    return int(std::max<qint64>(0, deadline.remainingTime()));
}

} // namespace

bool RawConnection::Connect(const QHostAddress& address, quint16 port, const QHostAddress& source,
                            int deadlineMs)
{
    Close();
    const int family = address.protocol() == QAbstractSocket::IPv6Protocol ? AF_INET6 : AF_INET;
    descriptor_ = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor_ < 0)
        return false;
    sockaddr_storage storage;
    if (!source.isNull()) {
        const socklen_t length = ToSockaddr(source, 0, storage);
        if (::bind(descriptor_, reinterpret_cast<sockaddr*>(&storage), length) != 0)
            return false;
    }
    const socklen_t length = ToSockaddr(address, port, storage);
    if (::connect(descriptor_, reinterpret_cast<sockaddr*>(&storage), length) != 0) {
        if (errno != EINPROGRESS)
            return false;
        pollfd waiting{descriptor_, POLLOUT, 0};
        if (::poll(&waiting, 1, deadlineMs) != 1)
            return false;
        int error = 0;
        socklen_t size = sizeof error;
        if (::getsockopt(descriptor_, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
            return false;
    }
    return true;
}

bool RawConnection::Send(const QByteArray& bytes)
{
    qsizetype sent = 0;
    const QDeadlineTimer deadline(10000);
    while (sent < bytes.size()) {
        const ssize_t n = ::send(descriptor_, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        pollfd waiting{descriptor_, POLLOUT, 0};
        if (::poll(&waiting, 1, Remaining(deadline)) != 1)
            return false;
    }
    return true;
}

void RawConnection::ShutdownWrite()
{
    ::shutdown(descriptor_, SHUT_WR);
}

void RawConnection::Close()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = -1;
}

RawConnection::Reading RawConnection::ReadToEnd(int deadlineMs)
{
    Reading reading;
    const QDeadlineTimer deadline(deadlineMs);
    while (!deadline.hasExpired()) {
        pollfd waiting{descriptor_, POLLIN, 0};
        if (::poll(&waiting, 1, Remaining(deadline)) != 1)
            break;
        char buffer[16384];
        const ssize_t n = ::recv(descriptor_, buffer, sizeof buffer, 0);
        if (n > 0) {
            reading.bytes.append(buffer, n);
        } else if (n == 0) {
            reading.ended = true;
            break;
        } else if (errno != EAGAIN && errno != EINTR) {
            reading.reset = errno == ECONNRESET;
            break;
        }
    }
    return reading;
}

bool RawConnection::WaitForReset(int deadlineMs)
{
    const QDeadlineTimer deadline(deadlineMs);
    while (!deadline.hasExpired()) {
        if (::send(descriptor_, "x", 1, MSG_NOSIGNAL) < 0)
            return errno == ECONNRESET || errno == EPIPE;
        // No events asked for: poll wakes only for an error (the reset,
        // which comes at once on loopback) or at the pace of the loop.
        pollfd waiting{descriptor_, 0, 0};
        if (::poll(&waiting, 1, std::min(50, Remaining(deadline))) == 1 && (waiting.revents & POLLERR)) {
            int error = 0;
            socklen_t size = sizeof error;
            ::getsockopt(descriptor_, SOL_SOCKET, SO_ERROR, &error, &size);
            return error == ECONNRESET || error == EPIPE;
        }
    }
    return false;
}

int StatusOf(const QByteArray& answer)
{
    const QList<QByteArray> words = answer.left(answer.indexOf('\r')).split(' ');
    return words.size() > 1 && words[0].startsWith("HTTP/") ? words[1].toInt() : 0;
}

QByteArray BodyOf(const QByteArray& answer)
{
    const qsizetype split = answer.indexOf("\r\n\r\n");
    return split < 0 ? QByteArray() : answer.mid(split + 4);
}

QByteArray HeaderOf(const QByteArray& answer, const QByteArray& name)
{
    const qsizetype split = answer.indexOf("\r\n\r\n");
    const QList<QByteArray> lines = answer.left(split < 0 ? answer.size() : split).split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed();
    }
    return QByteArray();
}
