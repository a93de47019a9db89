// Web addresses taken apart into scheme, host, port and target, or refused
// with the reason, for the client's requests and the server's
// absolute-form targets alike.
#include "Url.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace brickvault::url;

namespace {

enum class Schemes { HttpOnly, HttpAndHttps };

// One table row: an accepted case fills scheme, host, port and target and leaves error null; a
// refused case sets error, and its part fields are never read.
struct ParseCase {
    const char* address;
    Schemes schemes;
    // Either the parts...
    const char* scheme;
    const char* host;
    int port;
    const char* target;
    // ...or why the address is refused.
    const char* error;
};

// gtest uses this to name a row in failure messages, so each row is reported by its address alone.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.address << '"'; }

class UrlTable : public testing::TestWithParam<ParseCase> {};

// A non-null error marks a refused case: no url may come back and the message must match exactly.
// Otherwise a url must come back with an empty error and every part as listed.
TEST_P(UrlTable, SplitsOrRefuses)
{
    const ParseCase& c = GetParam();
    // kHttp rows go to ParseHttpUrl and kWeb rows to ParseUrl.
    const ParsedUrl parsed = c.schemes == Schemes::HttpOnly ? ParseHttpUrl(c.address) : ParseUrl(c.address);
    if (c.error) {
        EXPECT_FALSE(parsed.url);
        EXPECT_EQ(parsed.error, c.error);
        return;
    }
    // ASSERT rather than EXPECT because the lines below dereference the url; the streamed error
    // tells why it was refused.
    ASSERT_TRUE(parsed.url) << parsed.error;
    EXPECT_TRUE(parsed.error.empty());
    EXPECT_EQ(parsed.url->scheme, c.scheme);
    EXPECT_EQ(parsed.url->host, c.host);
    EXPECT_EQ(parsed.url->port, c.port);
    EXPECT_EQ(parsed.url->target, c.target);
}

constexpr Schemes kHttp = Schemes::HttpOnly;
constexpr Schemes kWeb = Schemes::HttpAndHttps;

// Missing parts get defaults: port 80 for http, 443 for https, and target "/" when nothing follows
// the host. The scheme matches in any case and comes back lower-cased, while the host keeps its
// case.
INSTANTIATE_TEST_SUITE_P(
    Accepted, UrlTable,
    testing::Values(
        ParseCase{"http://scores.brickvault.example/php/score.php/?a=1", kHttp,
                  "http", "scores.brickvault.example", 80, "/php/score.php/?a=1", nullptr},
        ParseCase{"HTTP://example.org:8080/x", kHttp, "http", "example.org", 8080, "/x", nullptr},
        ParseCase{"http://h", kHttp, "http", "h", 80, "/", nullptr},
        ParseCase{"http://h:65535", kWeb, "http", "h", 65535, "/", nullptr},
        ParseCase{"https://h", kWeb, "https", "h", 443, "/", nullptr},
        ParseCase{"HTTPS://H.Example:8443/p?q=1", kWeb, "https", "H.Example", 8443, "/p?q=1", nullptr},
        // Only ":" and "/" split: other bytes, UTF-8 or 8-bit, stay as written.
        ParseCase{"http://b\xC3\xBC" "cher.example/\xC3\xA9?n=\xE9", kHttp,
                  "http", "b\xC3\xBC" "cher.example", 80, "/\xC3\xA9?n=\xE9", nullptr},
        ParseCase{"http://h/a%0D%0Ab?x=~!*'();:@&=+$,/?#[]", kHttp,
                  "http", "h", 80, "/a%0D%0Ab?x=~!*'();:@&=+$,/?#[]", nullptr}));

INSTANTIATE_TEST_SUITE_P(
    Refused, UrlTable,
    testing::Values(
        ParseCase{"", kHttp, nullptr, nullptr, 0, nullptr, "empty address"},
        ParseCase{"https://h/x", kHttp, nullptr, nullptr, 0, nullptr, "https is not supported"},
        ParseCase{"HTTPS://h:x/", kHttp, nullptr, nullptr, 0, nullptr, "https is not supported"},
        ParseCase{"ftp://h/x", kHttp, nullptr, nullptr, 0, nullptr, "not an http address: ftp://h/x"},
        ParseCase{"ftp://h/x", kWeb, nullptr, nullptr, 0, nullptr, "not an http or https address: ftp://h/x"},
        ParseCase{"h/x", kWeb, nullptr, nullptr, 0, nullptr, "not an http or https address: h/x"},
        ParseCase{"scores.lan:8080", kWeb, nullptr, nullptr, 0, nullptr,
                  "not an http or https address: scores.lan:8080"},
        ParseCase{"http:h/x", kHttp, nullptr, nullptr, 0, nullptr, "no host in address: http:h/x"},
        ParseCase{"http:///x", kHttp, nullptr, nullptr, 0, nullptr, "no host in address: http:///x"},
        ParseCase{"https://:443/", kWeb, nullptr, nullptr, 0, nullptr, "no host in address: https://:443/"},
        ParseCase{"http://h:abc/x", kHttp, nullptr, nullptr, 0, nullptr, "port is not a number: abc"},
        ParseCase{"http://h:/x", kHttp, nullptr, nullptr, 0, nullptr, "port is not a number: "},
        ParseCase{"http://h:-1/x", kHttp, nullptr, nullptr, 0, nullptr, "port is not a number: -1"},
        ParseCase{"http://h:1234567890/", kHttp, nullptr, nullptr, 0, nullptr,
                  "port is not a number: 1234567890"},
        ParseCase{"http://h:70000/x", kHttp, nullptr, nullptr, 0, nullptr, "port out of range: 70000"},
        ParseCase{"https://h:0/x", kWeb, nullptr, nullptr, 0, nullptr, "port out of range: 0"},
        // Each would end or break the request line it is copied into.
        ParseCase{"http://h/again\rInjected: yes", kHttp, nullptr, nullptr, 0, nullptr,
                  "control character in address"},
        ParseCase{"http://h/again\nInjected: yes", kHttp, nullptr, nullptr, 0, nullptr,
                  "control character in address"},
        ParseCase{"http://h/a\tb", kHttp, nullptr, nullptr, 0, nullptr, "control character in address"},
        ParseCase{"http://h/a\x7f", kHttp, nullptr, nullptr, 0, nullptr, "control character in address"},
        ParseCase{"https://h\r/x", kWeb, nullptr, nullptr, 0, nullptr, "control character in address"},
        ParseCase{"http://h:80\x01/x", kHttp, nullptr, nullptr, 0, nullptr, "control character in address"}));

TEST(Url, NulInTheAddressIsAControlCharacter)
{
    const ParsedUrl parsed = ParseHttpUrl(std::string_view("http://h/a\0b", 12));
    EXPECT_FALSE(parsed.url);
    EXPECT_EQ(parsed.error, "control character in address");
}

// Exactly four dot-separated decimal parts, each 0 to 255; short forms, empty parts, a trailing
// dot, letters and names are refused, and so is a four-digit part such as 0004 even though its
// value is 4.
TEST(Url, DottedIPv4IsRecognisedStrictly)
{
    EXPECT_TRUE(IsDottedIPv4("127.0.0.1"));
    EXPECT_TRUE(IsDottedIPv4("255.255.255.255"));
    EXPECT_TRUE(IsDottedIPv4("0.0.0.0"));
    EXPECT_FALSE(IsDottedIPv4("256.0.0.1"));
    EXPECT_FALSE(IsDottedIPv4("127.1"));
    EXPECT_FALSE(IsDottedIPv4("1.2.3.4.5"));
    EXPECT_FALSE(IsDottedIPv4("1.2.3."));
    EXPECT_FALSE(IsDottedIPv4("1..3.4"));
    EXPECT_FALSE(IsDottedIPv4("1.2.3.0004"));
    EXPECT_FALSE(IsDottedIPv4("localhost"));
    EXPECT_FALSE(IsDottedIPv4("1.2.3.x"));
    EXPECT_FALSE(IsDottedIPv4(""));
}

// An empty result means the value is outside 1 to 65535; values far beyond 16 bits, such as 2 to
// the 40th, are refused too.
TEST(Url, TcpPortIsOneTo65535)
{
    EXPECT_EQ(TcpPort(1), 1);
    EXPECT_EQ(TcpPort(65535), 65535);
    EXPECT_FALSE(TcpPort(0));
    EXPECT_FALSE(TcpPort(-1));
    EXPECT_FALSE(TcpPort(65536));
    EXPECT_FALSE(TcpPort(std::int64_t(1) << 40));
}

} // namespace
