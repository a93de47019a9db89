// Who the client is: behind trusted proxies, from X-Forwarded-For; the
// groups the rate limit and the connection bound count; and those bounds.
#include "ClientAddress.h"
#include "ConnectionLimits.h"
#include "RateLimiter.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace brickvault::server;

namespace {

// Builds a trusted set and marks the test failed for each spec Add refuses, so a mistyped table
// entry cannot quietly shrink the set.
TrustedProxies Trusted(const QStringList& specs)
{
    TrustedProxies trusted;
    for (const QString& spec : specs)
        EXPECT_TRUE(trusted.Add(spec)) << spec.toStdString();
    return trusted;
}

struct ResolveCase {
    const char* label;
    const char* peer;
    // Several values stand for several X-Forwarded-For lines; the cases show that they are read as
    // one list, in order.
    QList<QByteArray> forwardedFor; // header values in order
    const char* client;
};

// gtest names each case by its label.
void PrintTo(const ResolveCase& c, std::ostream* os) { *os << c.label; }

class ResolveClientTable : public testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveClientTable, FindsTheClient)
{
    const ResolveCase& c = GetParam();
    // Shared by every case: the 10/8 network, one single IPv4 address and an IPv6 /48.
    const TrustedProxies trusted = Trusted({"10.0.0.0/8", "192.0.2.7", "2001:db8:ffff::/48"});
    EXPECT_EQ(AddressText(ResolveClient(QHostAddress(QString::fromLatin1(c.peer)), c.forwardedFor, trusted)),
              QString::fromLatin1(c.client));
}

// As the cases show, the list is walked from the right, starting at the peer. Trusted hops are
// skipped, and the first untrusted entry is the client. A malformed or empty entry stops the walk,
// and the last trusted hop (or the peer) is the result. Short IPv4 forms, leading zeros, scope
// suffixes, bracketed IPv4 and ports above 65535 count as malformed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResolveClientTable,
    testing::Values(
        ResolveCase{"untrusted peer: header ignored", "198.51.100.1", {"203.0.113.5"}, "198.51.100.1"},
        ResolveCase{"untrusted peer, mapped", "::ffff:198.51.100.1", {"203.0.113.5"}, "198.51.100.1"},
        ResolveCase{"trusted peer without header", "10.1.2.3", {}, "10.1.2.3"},
        ResolveCase{"trusted peer, one address", "10.1.2.3", {"203.0.113.5"}, "203.0.113.5"},
        ResolveCase{"trusted peer on a mapped address", "::ffff:10.1.2.3", {"203.0.113.5"}, "203.0.113.5"},
        ResolveCase{"client's own claim to the left is skipped", "10.1.2.3", {"1.1.1.1, 203.0.113.5"},
                    "203.0.113.5"},
        ResolveCase{"trusted hops on the right are skipped", "10.1.2.3",
                    {"1.1.1.1, 203.0.113.5, 192.0.2.7, 10.9.9.9"}, "203.0.113.5"},
        ResolveCase{"several headers read as one list", "10.1.2.3", {"1.1.1.1", "203.0.113.5, 10.0.0.1"},
                    "203.0.113.5"},
        ResolveCase{"all trusted: the farthest", "10.1.2.3", {"192.0.2.7, 10.0.0.2"}, "192.0.2.7"},
        ResolveCase{"malformed entry: the last trusted hop", "10.1.2.3", {"unknown, 10.0.0.2"}, "10.0.0.2"},
        ResolveCase{"malformed right at the peer", "10.1.2.3", {"203.0.113.5, not-an-address"}, "10.1.2.3"},
        ResolveCase{"empty entry", "10.1.2.3", {"203.0.113.5,,10.0.0.2"}, "10.0.0.2"},
        ResolveCase{"empty header", "10.1.2.3", {""}, "10.1.2.3"},
        ResolveCase{"short IPv4 form refused", "10.1.2.3", {"127.1"}, "10.1.2.3"},
        ResolveCase{"leading zeros refused", "10.1.2.3", {"198.51.100.010"}, "10.1.2.3"},
        ResolveCase{"leading zeros refused with a port", "10.1.2.3", {"198.51.100.010:4711"}, "10.1.2.3"},
        ResolveCase{"leading zeros refused when mapped", "10.1.2.3", {"::ffff:198.51.100.010"}, "10.1.2.3"},
        ResolveCase{"a zero part is no leading zero", "10.1.2.3", {"198.51.0.10"}, "198.51.0.10"},
        ResolveCase{"scope suffix refused", "10.1.2.3", {"fe80::1%eth0"}, "10.1.2.3"},
        ResolveCase{"IPv4 with a port", "10.1.2.3", {"203.0.113.5:4711"}, "203.0.113.5"},
        ResolveCase{"port out of range", "10.1.2.3", {"203.0.113.5:70000"}, "10.1.2.3"},
        ResolveCase{"IPv6", "10.1.2.3", {"2001:db8:1:2::5"}, "2001:db8:1:2::5"},
        ResolveCase{"IPv6 in brackets with a port", "10.1.2.3", {"[2001:db8:1:2::5]:4711"}, "2001:db8:1:2::5"},
        ResolveCase{"IPv6 without its closing bracket", "10.1.2.3", {"[2001:db8::5"}, "10.1.2.3"},
        ResolveCase{"IPv4 in brackets refused", "10.1.2.3", {"[203.0.113.5]"}, "10.1.2.3"},
        ResolveCase{"mapped entry is IPv4", "10.1.2.3", {"::ffff:203.0.113.5"}, "203.0.113.5"},
        ResolveCase{"trusted IPv6 peer in its prefix", "2001:db8:ffff:12::1", {"2001:db8:1:2::5"},
                    "2001:db8:1:2::5"},
        ResolveCase{"IPv6 peer outside the prefix", "2001:db8:fffe::1", {"2001:db8:1:2::5"}, "2001:db8:fffe::1"},
        ResolveCase{"trusted IPv6 hop skipped", "10.1.2.3", {"2001:db8:1:2::5, 2001:db8:ffff:9::9"},
                    "2001:db8:1:2::5"}));

TEST(TrustedProxies, TakesAddressesAndPrefixesAndRefusesTheRest)
{
    TrustedProxies trusted;
    EXPECT_TRUE(trusted.isEmpty());
    // Each malformed spec, whether hostname, short or zero-padded form, bad prefix length, scope
    // or brackets, reports the same reason text.
    for (const char* bad : {"", "proxy.example", "10.0.0.0/", "/8", "10.0.0.0/33", "10.0.0.0/-1",
                            "10.0.0.0/8x", "::/129", "10.1", "fe80::1%eth0", "10.0.0.0/8/8", "[::1]",
                            "010.0.0.1"}) {
        QString why;
        EXPECT_FALSE(trusted.Add(QString::fromLatin1(bad), &why)) << bad;
        EXPECT_EQ(why, "not ADDRESS or ADDRESS/PREFIX") << bad;
    }
    // Networks so wide that the clients in them could name themselves.
    for (const char* wide : {"0.0.0.0/0", "::/0", "::ffff:0:0/96", "128.0.0.0/1", "10.0.0.0/7",
                             "::ffff:10.0.0.0/103", "2000::/3"}) {
        QString why;
        EXPECT_FALSE(trusted.Add(QString::fromLatin1(wide), &why)) << wide;
        EXPECT_TRUE(why.startsWith("too wide")) << wide << ": " << why.toStdString();
    }
    // Refused specs leave nothing behind.
    EXPECT_TRUE(trusted.isEmpty());
    // A fresh set for each spec, so these do not touch the set used below.
    for (const char* wideEnough : {"10.0.0.0/8", "fd00::/8", "::ffff:10.0.0.0/104"})
        EXPECT_TRUE(TrustedProxies().Add(QString::fromLatin1(wideEnough))) << wideEnough;

    ASSERT_TRUE(trusted.Add("10.0.0.0/8"));
    ASSERT_TRUE(trusted.Add("192.0.2.7"));
    ASSERT_TRUE(trusted.Add("2001:db8::/32"));
    ASSERT_TRUE(trusted.Add("::ffff:198.51.100.0/120")); // mapped: the IPv4 /24
    EXPECT_TRUE(trusted.Contains(QHostAddress("10.255.0.1")));
    // A mapped address matches a plain IPv4 network.
    EXPECT_TRUE(trusted.Contains(QHostAddress("::ffff:10.0.0.1")));
    EXPECT_FALSE(trusted.Contains(QHostAddress("11.0.0.1")));
    EXPECT_TRUE(trusted.Contains(QHostAddress("192.0.2.7")));
    EXPECT_FALSE(trusted.Contains(QHostAddress("192.0.2.8")));
    EXPECT_TRUE(trusted.Contains(QHostAddress("2001:db8:abcd::1")));
    EXPECT_FALSE(trusted.Contains(QHostAddress("2001:db9::1")));
    EXPECT_TRUE(trusted.Contains(QHostAddress("198.51.100.77")));
    EXPECT_FALSE(trusted.Contains(QHostAddress("198.51.101.77")));
}

TEST(AddressGroup, IsTheIPv4AddressOrTheIPv6Slash64)
{
    // The mapped form comes out as plain dotted IPv4, so both spellings of a client fall in one
    // group.
    EXPECT_EQ(AddressGroup(QHostAddress("203.0.113.5")), "203.0.113.5");
    EXPECT_EQ(AddressGroup(QHostAddress("::ffff:203.0.113.5")), "203.0.113.5");
    // Only the first 64 bits are kept, and the interface part is dropped; ::1 therefore falls in
    // "::/64".
    EXPECT_EQ(AddressGroup(QHostAddress("2001:db8:1:2:aaaa:bbbb:cccc:dddd")), "2001:db8:1:2::/64");
    EXPECT_EQ(AddressGroup(QHostAddress("2001:db8:1:2::1")), AddressGroup(QHostAddress("2001:db8:1:2:ffff::9")));
    EXPECT_NE(AddressGroup(QHostAddress("2001:db8:1:2::1")), AddressGroup(QHostAddress("2001:db8:1:3::1")));
    EXPECT_EQ(AddressGroup(QHostAddress("::1")), "::/64");
}

TEST(RateLimiter, CountsAnIPv6Slash64AsOneClient)
{
    // Limit 2: a third request from the same /64 at time 0 is refused even with a different
    // interface part, while the next /64 and each IPv4 address keep counts of their own.
    RateLimiter limiter(2, 60000);
    EXPECT_TRUE(limiter.Allow(AddressGroup(QHostAddress("2001:db8:1:2::1")), 0));
    EXPECT_TRUE(limiter.Allow(AddressGroup(QHostAddress("2001:db8:1:2::2")), 0));
    EXPECT_FALSE(limiter.Allow(AddressGroup(QHostAddress("2001:db8:1:2:ffff::3")), 0));
    EXPECT_TRUE(limiter.Allow(AddressGroup(QHostAddress("2001:db8:1:3::1")), 0));
    EXPECT_TRUE(limiter.Allow(AddressGroup(QHostAddress("192.0.2.1")), 0));
    EXPECT_TRUE(limiter.Allow(AddressGroup(QHostAddress("192.0.2.2")), 0));
    EXPECT_TRUE(limiter.Allow(AddressGroup(QHostAddress("192.0.2.2")), 0));
    EXPECT_FALSE(limiter.Allow(AddressGroup(QHostAddress("192.0.2.2")), 0));
}

TEST(ConnectionLimits, BoundsTheTotalAndEachClient)
{
    using Verdict = ConnectionLimits::Verdict;
    // Total bound 4, per-client bound 2, as the verdicts below show.
    ConnectionLimits limits(4, 2);
    EXPECT_EQ(limits.Check("a"), Verdict::Serve);
    limits.Open(1, "a");
    limits.Open(2, "a");
    EXPECT_EQ(limits.Check("a"), Verdict::OverClient);
    EXPECT_EQ(limits.Check("b"), Verdict::Serve);
    limits.Open(3, "b");
    // An empty client key counts toward the total only, never toward a client's own bound.
    limits.Open(4, ""); // a proxy: the total only
    EXPECT_EQ(limits.Check(""), Verdict::OverTotal);
    EXPECT_EQ(limits.Check("c"), Verdict::OverTotal);
    // When both bounds are reached, the client's own bound is the one reported.
    EXPECT_EQ(limits.Check("a"), Verdict::OverClient); // its own bound first
    // From lists a client's open ids in the order they were opened.
    EXPECT_EQ(limits.From("a"), (QList<ConnectionLimits::Id>{1, 2}));
    limits.Close(2);
    // Closing an id twice, or closing an unknown one, changes nothing: the open count goes from 4
    // to 3 only.
    limits.Close(2); // counted down once
    limits.Close(99);
    EXPECT_EQ(limits.open(), 3);
    EXPECT_EQ(limits.OpenFrom("a"), 1);
    EXPECT_EQ(limits.Check("a"), Verdict::Serve);
    limits.Close(1);
    EXPECT_EQ(limits.OpenFrom("a"), 0);
    EXPECT_TRUE(limits.From("a").isEmpty());
}

TEST(ConnectionLimits, TheConnectionIdleForLongestIsTheFirstToMakeRoom)
{
    ConnectionLimits limits(8, 8);
    EXPECT_EQ(limits.LongestIdle(), std::nullopt);
    for (ConnectionLimits::Id id = 1; id <= 4; ++id)
        limits.Open(id, "a");
    // A newly opened connection starts out idle; among idle ones, the one idle since earliest
    // comes first.
    EXPECT_EQ(limits.LongestIdle(), 1u);
    limits.SetIdle(1, false); // its request came: busy
    limits.SetIdle(2, false);
    EXPECT_EQ(limits.LongestIdle(), 3u);
    limits.SetIdle(1, true); // answered; it waits for its client from now
    limits.Close(3);
    // Connection 1 became idle again after 4 was opened, so 4 has now waited longest.
    EXPECT_EQ(limits.LongestIdle(), 4u);
    limits.Close(4);
    EXPECT_EQ(limits.LongestIdle(), 1u);
    limits.SetIdle(1, false);
    // With 1 and 2 busy and 3 and 4 closed, no connection is idle.
    EXPECT_EQ(limits.LongestIdle(), std::nullopt);
}

} // namespace
