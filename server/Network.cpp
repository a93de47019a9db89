/*
 * Parses ADDRESS[/PREFIX] text from the operator into a Network with its host bits cleared, and
 * tests addresses against one network or a set. Literal lets through only plain IPv4 or IPv6
 * literals before QHostAddress parses them. ParseNetwork then picks the default prefix, turns
 * IPv4-mapped IPv6 networks into IPv4 ones and checks the rules' prefix bounds. Membership tests
 * pass the address through Unmapped first.
 */
#include "Network.h"

#include "ClientAddress.h"

#include <algorithm>

namespace brickvault::server {

namespace {

// At most three digits, so 0032 or a huge number never reaches toInt; empty text is refused.
bool AllDigits(QStringView text)
{
    return !text.isEmpty() && text.size() <= 3
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A literal IPv4 or IPv6 address: no names, no scope suffix, no short IPv4
// forms ("127.1") and no leading zeros in a dotted quad (read as octal by
// some, as decimal by others).
std::optional<QHostAddress> Literal(QStringView text)
{
    // Text without a colon needs exactly three dots, which turns away short forms such as 127.1
    // and dotless names.
    if (text.isEmpty() || (!text.contains(u':') && text.count(u'.') != 3))
        return std::nullopt;
    // Only hex digits, dots and colons pass, which refuses names and a %scope suffix.
    for (QChar c : text)
        if (!(c.isDigit() || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F') || c == u'.' || c == u':'))
            return std::nullopt;
    const QStringView quad = text.mid(text.lastIndexOf(u':') + 1);
    if (quad.contains(u'.'))
        for (QStringView part : quad.split(u'.'))
            if (part.size() > 1 && part.front() == u'0')
                return std::nullopt;
    QHostAddress address;
    if (!address.setAddress(text.toString()))
        return std::nullopt;
    return address;
}

QHostAddress Masked(const QHostAddress& address, int prefix)
{
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        // Prefix 0 is taken apart because shifting a 32-bit value by 32 is undefined; prefix 24
        // gives 0xFFFFFF00.
        const quint32 mask = prefix == 0 ? 0 : ~quint32(0) << (32 - prefix);
        return QHostAddress(address.toIPv4Address() & mask);
    }
    Q_IPV6ADDR bytes = address.toIPv6Address();
    // Clears every bit from prefix on, counting from the top bit of byte 0: prefix 64 zeroes bytes
    // 8 to 15.
    for (int bit = prefix; bit < 128; ++bit)
        bytes.c[bit / 8] &= quint8(~(0x80u >> (bit % 8)));
    return QHostAddress(bytes);
}

} // namespace

bool Network::Contains(const QHostAddress& address) const
{
    return Unmapped(address).isInSubnet(base, prefix);
}

QString Network::Text() const
{
    return QStringLiteral("%1/%2").arg(base.toString()).arg(prefix);
}

std::optional<Network> ParseNetwork(const QString& text, const NetworkRules& rules, QString* why)
{
    auto refuse = [why](const QString& reason) -> std::optional<Network> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    const qsizetype slash = text.indexOf(u'/');
    const auto address = Literal(QStringView(text).left(slash < 0 ? text.size() : slash));
    if (!address)
        return refuse(QStringLiteral("not an IPv4 or IPv6 address, ADDRESS or ADDRESS/PREFIX: \"%1\"").arg(text));
    bool isIPv4 = address->protocol() == QAbstractSocket::IPv4Protocol;
    int prefix = isIPv4 ? 32 : (rules.ipv6AddressMeansItsSlash64 ? 64 : 128);
    if (slash >= 0) {
        const QStringView prefixText = QStringView(text).mid(slash + 1);
        if (!AllDigits(prefixText) || prefixText.toInt() > (isIPv4 ? 32 : 128))
            return refuse(QStringLiteral("not a prefix length from 0 to %1: \"%2\"")
                              .arg(isIPv4 ? 32 : 128)
                              .arg(prefixText.toString()));
        prefix = prefixText.toInt();
    }
    QHostAddress base = *address;
    bool mapped = false;
    const quint32 ipv4 = address->toIPv4Address(&mapped);
    if (!isIPv4 && mapped && (slash < 0 || prefix >= 96)) {
        // ::ffff:192.0.2.7 is the IPv4 client 192.0.2.7.
        base = QHostAddress(ipv4);
        prefix = slash < 0 ? 32 : prefix - 96;
        isIPv4 = true;
    }
    // These checks run after the mapping, so a mapped network is held to shortestPrefix as IPv4,
    // never to longestIPv6Prefix.
    if (!isIPv4 && prefix > rules.longestIPv6Prefix)
        return refuse(QStringLiteral("an IPv6 network here is a /%1 or wider (the server counts an IPv6 "
                                     "client by its /64): \"%2\"")
                          .arg(rules.longestIPv6Prefix)
                          .arg(text));
    if (prefix < rules.shortestPrefix)
        return refuse(QStringLiteral("too wide: a /%1; the widest taken is a /%2: \"%3\"")
                          .arg(prefix)
                          .arg(rules.shortestPrefix)
                          .arg(text));
    return Network{Masked(base, prefix), prefix};
}

bool NetworkSet::Contains(const QHostAddress& address) const
{
    const QHostAddress plain = Unmapped(address);
    return std::any_of(networks_.begin(), networks_.end(),
                       [&plain](const Network& network) { return plain.isInSubnet(network.base, network.prefix); });
}

} // namespace brickvault::server
