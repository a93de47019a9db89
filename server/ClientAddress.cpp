#include "ClientAddress.h"

#include <algorithm>

namespace brickvault::server {

namespace {

bool AllDigits(QStringView text, int maxLength)
{
    if (text.isEmpty() || text.size() > maxLength)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool IsPort(QStringView text)
{
    return AllDigits(text, 5) && text.toInt() <= 65535;
}

// The dotted quad of an address (all of an IPv4 one, the tail of an IPv6
// one) written without leading zeros: "010" is 8 to the old inet_aton rules,
// which Qt follows, and 10 to most other readers, so it names no one address.
bool DecimalQuad(QStringView text)
{
    const QStringView quad = text.mid(text.lastIndexOf(u':') + 1);
    if (!quad.contains(u'.'))
        return true;
    for (QStringView part : quad.split(u'.'))
        if (part.size() > 1 && part.front() == u'0')
            return false;
    return true;
}

// A literal address only: digits, hex digits, dots and colons. QHostAddress
// alone would also take scope suffixes ("fe80::1%eth0"), which name an
// interface of some other machine.
std::optional<QHostAddress> Literal(QStringView text)
{
    // Dotted quads only: the old short forms ("127.1") are no way to write
    // an address in a header.
    if (text.isEmpty() || (!text.contains(u':') && text.count(u'.') != 3))
        return std::nullopt;
    for (QChar c : text)
        if (!(c.isDigit() || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F') || c == u'.' || c == u':'))
            return std::nullopt;
    if (!DecimalQuad(text))
        return std::nullopt;
    QHostAddress address;
    if (!address.setAddress(text.toString()))
        return std::nullopt;
    return address;
}

} // namespace

QHostAddress Unmapped(const QHostAddress& address)
{
    bool isIPv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIPv4);
    return isIPv4 ? QHostAddress(ipv4) : address;
}

QString AddressText(const QHostAddress& address)
{
    return Unmapped(address).toString();
}

QString AddressGroup(const QHostAddress& address)
{
    const QHostAddress plain = Unmapped(address);
    if (plain.protocol() != QAbstractSocket::IPv6Protocol)
        return plain.toString();
    Q_IPV6ADDR bytes = plain.toIPv6Address();
    std::fill(bytes.c + 8, bytes.c + 16, quint8(0));
    return QHostAddress(bytes).toString() + QStringLiteral("/64");
}

bool TrustedProxies::Add(const QString& text, QString* why)
{
    auto refuse = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    const qsizetype slash = text.indexOf(u'/');
    const auto address = Literal(QStringView(text).left(slash < 0 ? text.size() : slash));
    if (!address)
        return refuse(QStringLiteral("not ADDRESS or ADDRESS/PREFIX"));
    const bool isIPv4 = address->protocol() == QAbstractSocket::IPv4Protocol;
    const int maxPrefix = isIPv4 ? 32 : 128;
    int prefix = maxPrefix;
    if (slash >= 0) {
        const QStringView prefixText = QStringView(text).mid(slash + 1);
        if (!AllDigits(prefixText, 3) || prefixText.toInt() > maxPrefix)
            return refuse(QStringLiteral("not ADDRESS or ADDRESS/PREFIX"));
        prefix = prefixText.toInt();
    }
    // A network of IPv4-mapped addresses is that IPv4 network, as the
    // addresses it is compared with are unmapped too.
    bool mapped = false;
    const quint32 ipv4 = address->toIPv4Address(&mapped);
    QPair<QHostAddress, int> network{*address, prefix};
    if (!isIPv4 && mapped && prefix >= 96)
        network = {QHostAddress(ipv4), prefix - 96};
    if (network.second < kShortestPrefix)
        return refuse(QStringLiteral("too wide: an IPv%1 /%2 network; the widest taken is a /%3. Any host "
                                     "in a trusted network names the client, so clients in it could choose "
                                     "their own address; name the proxies themselves or their own network")
                          .arg(network.first.protocol() == QAbstractSocket::IPv4Protocol ? 4 : 6)
                          .arg(network.second)
                          .arg(kShortestPrefix));
    networks_.append(network);
    return true;
}

bool TrustedProxies::Contains(const QHostAddress& address) const
{
    const QHostAddress plain = Unmapped(address);
    return std::any_of(networks_.begin(), networks_.end(),
                       [&plain](const QPair<QHostAddress, int>& network) {
                           return plain.isInSubnet(network.first, network.second);
                       });
}

std::optional<QHostAddress> ForwardedAddress(const QByteArray& entry)
{
    const QString text = QString::fromLatin1(entry.trimmed());
    if (text.startsWith(u'[')) {
        const qsizetype close = text.indexOf(u']');
        if (close < 0)
            return std::nullopt;
        const QStringView rest = QStringView(text).mid(close + 1);
        if (!rest.isEmpty() && !(rest.startsWith(u':') && IsPort(rest.mid(1))))
            return std::nullopt;
        const auto address = Literal(QStringView(text).mid(1, close - 1));
        if (!address || address->protocol() != QAbstractSocket::IPv6Protocol)
            return std::nullopt;
        return Unmapped(*address);
    }
    if (text.count(u':') == 1) {
        // IPv4 with a port; an IPv6 address has at least two colons.
        const qsizetype colon = text.indexOf(u':');
        const auto address = Literal(QStringView(text).left(colon));
        if (!address || address->protocol() != QAbstractSocket::IPv4Protocol
            || !IsPort(QStringView(text).mid(colon + 1)))
            return std::nullopt;
        return address;
    }
    const auto address = Literal(text);
    if (!address)
        return std::nullopt;
    return Unmapped(*address);
}

QHostAddress ResolveClient(const QHostAddress& peer, const QList<QByteArray>& forwardedFor,
                           const TrustedProxies& trusted)
{
    QHostAddress client = Unmapped(peer);
    if (!trusted.Contains(client))
        return client;
    QList<QByteArray> entries;
    for (const QByteArray& value : forwardedFor)
        entries += value.split(',');
    for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry) {
        const auto address = ForwardedAddress(*entry);
        if (!address)
            return client;
        client = *address;
        if (!trusted.Contains(client))
            return client;
    }
    return client;
}

} // namespace brickvault::server
