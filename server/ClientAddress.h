#pragma once
// Who a request comes from. The peer of the connection is the client,
// unless the peer is a proxy the operator trusts (--trusted-proxy): then the
// client is the rightmost address of X-Forwarded-For that is not itself a
// trusted proxy. Each proxy appends the address it took the request from,
// so the entries to the right of the first untrusted one were written by
// trusted hops, and everything left of it is whatever that client claimed.
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace brickvault::server {

// An IPv4 address mapped into IPv6 (::ffff:a.b.c.d, as a socket listening on
// both families reports IPv4 peers) as the plain IPv4 address it is.
QHostAddress Unmapped(const QHostAddress& address);

// The address as text for the log and the database: IPv4 dotted, IPv6
// compressed, never the mapped form.
QString AddressText(const QHostAddress& address);

// What the rate limit and the connection bound count as one client: an IPv4
// address, or the /64 network of an IPv6 address ("2001:db8:1:2::/64"). A
// subscriber gets at least a /64 and can use any address in it, so counting
// IPv6 addresses one by one would count nothing.
QString AddressGroup(const QHostAddress& address);

// The --trusted-proxy set: addresses and networks.
class TrustedProxies {
public:
    // The shortest prefix taken. Any address in a trusted network can name
    // any client it likes, so a network as wide as the whole Internet (or
    // all of IPv4, ::ffff:0:0/96) would let every client choose its own
    // address: no rate limit or duplicate check would hold. Private networks
    // such as 10.0.0.0/8 or fd00::/8 are still within it.
    static constexpr int kShortestPrefix = 8;

    // "ADDRESS" or "ADDRESS/PREFIX" (IPv4 or IPv6); false when it is not one
    // or its network is wider than kShortestPrefix, and then why says so.
    bool Add(const QString& text, QString* why = nullptr);
    bool Contains(const QHostAddress& address) const;
    bool isEmpty() const { return networks_.isEmpty(); }

private:
    QList<QPair<QHostAddress, int>> networks_;
};

// One entry of X-Forwarded-For: an address, optionally with a port
// ("192.0.2.1:4711", "[2001:db8::1]:4711"); empty when it is anything else.
std::optional<QHostAddress> ForwardedAddress(const QByteArray& entry);

// The client of a request that came from peer with these X-Forwarded-For
// header values (in the order they came). A peer that is not trusted is
// the client and the header is ignored. Walking the entries from the right,
// the first untrusted address is the client; when every entry is trusted,
// the leftmost; an entry that is no address ends the walk at the last
// trusted hop, which is then the client.
QHostAddress ResolveClient(const QHostAddress& peer, const QList<QByteArray>& forwardedFor,
                           const TrustedProxies& trusted);

} // namespace brickvault::server
