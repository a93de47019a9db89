/*
 * Checks what ParseHttpUrl makes of an address: host, port (80 by default) and target as Qt
 * strings. Every refusal must come as an HttpError that states its reason. Further cases cover
 * CheckedPort's range and the exact request text written for a direct request and for one through
 * a proxy.
 */
#include "HttpError.h"
#include "HttpRequestText.h"
#include "HttpUrl.h"

#include <gtest/gtest.h>

using namespace brickvault::net;

// How addresses are taken apart is tested in tests/url; these check what the
// client makes of it: Qt strings, and every refusal an HttpError.

TEST(HttpUrl, SplitsHostPortAndTarget)
{
    const HttpUrl url = ParseHttpUrl("http://scores.brickvault.example/php/score.php/?a=1");
    EXPECT_EQ(url.host, "scores.brickvault.example");
    EXPECT_EQ(url.port, 80);
    EXPECT_EQ(url.target, "/php/score.php/?a=1");
}

TEST(HttpUrl, ExplicitPortIsTakenOffTheHost)
{
    // The scheme is matched without regard to case.
    const HttpUrl url = ParseHttpUrl("HTTP://example.org:8080/x");
    EXPECT_EQ(url.host, "example.org");
    EXPECT_EQ(url.port, 8080);
    EXPECT_EQ(url.target, "/x");
}

TEST(HttpUrl, NoPathMeansRoot)
{
    EXPECT_EQ(ParseHttpUrl("http://h").target, "/");
}

TEST(HttpUrl, RefusesUnusableAddresses)
{
    // Refused addresses include an empty one, https in any case, other schemes, no scheme, a
    // missing "//", an empty host, and ports that are empty, not numeric, zero or above 65535.
    for (const char* bad : {"", "https://h/x", "HTTPS://h/x", "ftp://h/x", "h/x",
                            "http://h:abc/x", "http://h:/x", "http://h:70000/x",
                            "http://h:0/x", "http:///x", "http:h/x"})
        EXPECT_THROW(ParseHttpUrl(bad), HttpError) << bad;
}

TEST(HttpUrl, RefusesControlCharactersAnywhere)
{
    // Each would end or break the request line it is copied into.
    for (const QString& bad : {QStringLiteral("http://h/again\rInjected: yes"),
                              QStringLiteral("http://h/again\nInjected: yes"),
                              QStringLiteral("http://h/a\tb"), QString::fromLatin1("http://h/a\0b", 12),
                              QStringLiteral("http://h/a\x7f"), QStringLiteral("http://h\r/x"),
                              QStringLiteral("http://h:80\x01/x")})
        EXPECT_THROW(ParseHttpUrl(bad), HttpError) << bad.toStdString();
    // Percent-escaped CR and LF and the URL punctuation pass; only raw control characters are
    // refused.
    EXPECT_NO_THROW(ParseHttpUrl("http://h/a%0D%0Ab?x=~!*'();:@&=+$,/?#[]"));
}

TEST(HttpUrl, CharactersBeyondAsciiComeBackAsWritten)
{
    // Non-ASCII host and path come back unchanged, neither percent-encoded nor converted to
    // another form.
    const HttpUrl url = ParseHttpUrl(QStringLiteral("http://b\u00FCcher.example:81/J\u00F6rg/\u4E2D?n=\u20AC"));
    EXPECT_EQ(url.host, QStringLiteral("b\u00FCcher.example"));
    EXPECT_EQ(url.port, 81);
    EXPECT_EQ(url.target, QStringLiteral("/J\u00F6rg/\u4E2D?n=\u20AC"));
}

TEST(HttpUrl, RefusalSaysWhy)
{
    // Returns the HttpError message, or "accepted" when nothing was thrown.
    const auto why = [](const char* address) -> std::string {
        try {
            ParseHttpUrl(QString::fromLatin1(address));
        } catch (const HttpError& error) {
            return error.what();
        }
        return "accepted";
    };
    EXPECT_EQ(why("https://h/"), "https is not supported");
    EXPECT_EQ(why("http://h:x1/"), "port is not a number: x1");
    EXPECT_EQ(why("http://h:65536/"), "port out of range: 65536");
}

TEST(HttpUrl, CheckedPortRefusesRatherThanWraps)
{
    // Values out of range throw instead of being reduced: 65536 would otherwise wrap to 0 and
    // 99999 to 34463.
    EXPECT_EQ(CheckedPort(65535, "p"), 65535);
    EXPECT_THROW(CheckedPort(65536, "p"), HttpError);
    EXPECT_THROW(CheckedPort(99999, "p"), HttpError);
    EXPECT_THROW(CheckedPort(0, "p"), HttpError);
    EXPECT_THROW(CheckedPort(-1, "p"), HttpError);
}

TEST(HttpRequestText, DirectRequest)
{
    const HttpUrl url = ParseHttpUrl("http://h.example:81/p/?q=1");
    // The request line carries only the target. Host omits the port even though it is 81, and an
    // empty line ends the head.
    EXPECT_EQ(DirectRequestText(url, "Harbrook Highscore submit"),
              "GET /p/?q=1 HTTP/1.0\r\n"
              "Host: h.example\r\n"
              "Accept: www/source, text/html, video/mpeg, image/jpeg, image/x-tiff\r\n"
              "Accept: image/x-rgb, image/x-xbm, image/gif, */*, application/postscript\r\n"
              "Referer: Harbrook Highscore submit\r\n"
              "Content-type: application/x-www-form-urlencoded\r\n"
              "\r\n");
}

TEST(HttpRequestText, ProxyRequest)
{
    const QString address = "http://h.example:81/p/?q=1";
    // Through a proxy the request line carries the address as given, port included, and
    // Proxy-Connection comes before Host.
    EXPECT_EQ(ProxyRequestText(address, ParseHttpUrl(address), "Harbrook Highscore submit"),
              "GET http://h.example:81/p/?q=1 HTTP/1.0\r\n"
              "Proxy-Connection: Keep-Alive\r\n"
              "Host: h.example\r\n"
              "Accept: www/source, text/html, video/mpeg, image/jpeg, image/x-tiff\r\n"
              "Accept: image/x-rgb, image/x-xbm, image/gif, */*, application/postscript\r\n"
              "Referer: Harbrook Highscore submit\r\n"
              "Content-type: application/x-www-form-urlencoded\r\n"
              "\r\n");
}
