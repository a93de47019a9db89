#pragma once
// An IP network written ADDRESS[/PREFIX], as the operator gives one on the
// command line (block, unblock, remove --address, --metrics-from), and a
// set of them. IPv4-mapped IPv6 networks are the IPv4 networks they map.
#include <QHostAddress>
#include <QList>
#include <QString>

#include <optional>

namespace brickvault::server {

struct Network {
    QHostAddress base; // host bits cleared
    int prefix = 32;

    bool isIPv4() const { return base.protocol() == QAbstractSocket::IPv4Protocol; }
    bool Contains(const QHostAddress& address) const;
    // "203.0.113.0/24", "2001:db8:1:2::/64": always with its prefix, so the
    // same network has one text however it was written.
    QString Text() const;
    bool operator==(const Network& other) const { return base == other.base && prefix == other.prefix; }
};

struct NetworkRules {
    // A bare IPv6 address stands for its /64, as the server counts an IPv6
    // client by its /64; otherwise for itself (/128).
    bool ipv6AddressMeansItsSlash64 = true;
    // The longest IPv6 prefix taken (128: any).
    int longestIPv6Prefix = 128;
    // The shortest prefix taken, either family.
    int shortestPrefix = 0;
};

// Empty, with why set, when text is no ADDRESS[/PREFIX] that the rules take.
std::optional<Network> ParseNetwork(const QString& text, const NetworkRules& rules, QString* why);

class NetworkSet {
public:
    void Add(const Network& network) { networks_.append(network); }
    bool Contains(const QHostAddress& address) const;
    qsizetype size() const { return networks_.size(); }
    const QList<Network>& networks() const { return networks_; }

private:
    QList<Network> networks_;
};

} // namespace brickvault::server
