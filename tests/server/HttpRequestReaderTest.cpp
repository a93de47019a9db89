/*
 * Checks HttpRequestReader, which takes a request head in pieces through Feed and answers
 * NeedMore, Complete or Failed with an HTTP status. A table of heads, each fed in one call, shows
 * what is accepted, including the game's own request both directly and through a proxy. It also
 * shows which status each refusal carries: 400 for malformed lines, 505 for an unknown HTTP
 * version, 431 for a head beyond the limit. Two more tests feed a head one byte at a time and
 * probe the limit's exact edge.
 */
#include "HttpRequestReader.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace brickvault::server;

namespace {

// One head to feed. label is only for gtest's output, through PrintTo below.
struct HeadCase {
    const char* label;
    QByteArray bytes;
    HttpRequestReader::State state;
    int status;           // when Failed
    const char* target;   // when Complete
};

void PrintTo(const HeadCase& c, std::ostream* os) { *os << c.label; }

class RequestHeadTable : public testing::TestWithParam<HeadCase> {};

TEST_P(RequestHeadTable, ReadsOrRefuses)
{
    const HeadCase& c = GetParam();
    // 8192 is the largest head in bytes; every row uses the same limit, so the long rows are sized
    // to pass it.
    HttpRequestReader reader(8192);
    ASSERT_EQ(reader.Feed(c.bytes), c.state);
    if (c.state == HttpRequestReader::State::Failed) {
        EXPECT_EQ(reader.failureStatus(), c.status);
    }
    if (c.state == HttpRequestReader::State::Complete) {
        EXPECT_EQ(reader.request().target, QByteArray(c.target));
    }
}

// The lines the game sends after Host, closed by the blank line. The two Accept lines show that a
// repeated header other than Host is kept, not refused.
const QByteArray kGameTail =
    "Accept: www/source, text/html, video/mpeg, image/jpeg, image/x-tiff\r\n"
    "Accept: image/x-rgb, image/x-xbm, image/gif, */*, application/postscript\r\n"
    "Referer: Harbrook Highscore submit\r\n"
    "Content-type: application/x-www-form-urlencoded\r\n\r\n";

// Rows of note: the proxy form keeps its absolute target unchanged; Host is matched without regard
// to case, so "Host" plus "host" counts as two. Size refusals come before the head ends: "GET /"
// plus 8200 bytes has no line end yet. "Endless headers" is 16 + 1400 × 6 = 8416 bytes with no
// blank line, so it fails at once instead of waiting.
INSTANTIATE_TEST_SUITE_P(
    Cases, RequestHeadTable,
    testing::Values(
        HeadCase{"game direct", "GET /php/score.php/?a=1 HTTP/1.0\r\nHost: h\r\n" + kGameTail,
                 HttpRequestReader::State::Complete, 0, "/php/score.php/?a=1"},
        HeadCase{"game through proxy",
                 "GET http://h:8080/php/score.php/?a=1 HTTP/1.0\r\nProxy-Connection: Keep-Alive\r\nHost: h\r\n" + kGameTail,
                 HttpRequestReader::State::Complete, 0, "http://h:8080/php/score.php/?a=1"},
        HeadCase{"bare line feeds", "GET / HTTP/1.1\nHost: h\n\n", HttpRequestReader::State::Complete, 0, "/"},
        HeadCase{"blank lines first", "\r\n\r\nGET / HTTP/1.1\r\nHost: h\r\n\r\n", HttpRequestReader::State::Complete, 0, "/"},
        HeadCase{"HTTP/1.1 without Host", "GET / HTTP/1.1\r\nX: y\r\n\r\n", HttpRequestReader::State::Failed, 400, ""},
        HeadCase{"HTTP/1.1 with two Hosts", "GET / HTTP/1.1\r\nHost: a\r\nhost: b\r\n\r\n",
                 HttpRequestReader::State::Failed, 400, ""},
        HeadCase{"HTTP/1.1 host in lower case", "GET / HTTP/1.1\r\nhOST: a\r\n\r\n", HttpRequestReader::State::Complete, 0, "/"},
        HeadCase{"HTTP/1.0 without Host", "GET / HTTP/1.0\r\n\r\n", HttpRequestReader::State::Complete, 0, "/"},
        HeadCase{"unfinished", "GET / HTTP/1.0\r\nHost: h\r\n", HttpRequestReader::State::NeedMore, 0, ""},
        HeadCase{"two spaces", "GET  / HTTP/1.0\r\n\r\n", HttpRequestReader::State::Failed, 400, ""},
        HeadCase{"no version", "GET /\r\n\r\n", HttpRequestReader::State::Failed, 400, ""},
        HeadCase{"HTTP/2.0", "GET / HTTP/2.0\r\n\r\n", HttpRequestReader::State::Failed, 505, ""},
        HeadCase{"not HTTP", "GET / FTP/1.0\r\n\r\n", HttpRequestReader::State::Failed, 400, ""},
        HeadCase{"control in target", QByteArray("GET /\x01 HTTP/1.0\r\n\r\n"), HttpRequestReader::State::Failed, 400, ""},
        HeadCase{"header without colon", "GET / HTTP/1.0\r\nHost h\r\n\r\n", HttpRequestReader::State::Failed, 400, ""},
        HeadCase{"folded header", "GET / HTTP/1.0\r\nA: b\r\n c\r\n\r\n", HttpRequestReader::State::Failed, 400, ""},
        HeadCase{"space before colon", "GET / HTTP/1.0\r\nHost : h\r\n\r\n", HttpRequestReader::State::Failed, 400, ""},
        HeadCase{"long header", "GET / HTTP/1.0\r\nX: " + QByteArray(8200, 'a') + "\r\n\r\n",
                 HttpRequestReader::State::Failed, 431, ""},
        HeadCase{"long request line, unfinished", "GET /" + QByteArray(8200, 'a'),
                 HttpRequestReader::State::Failed, 431, ""},
        HeadCase{"endless headers, unfinished", "GET / HTTP/1.0\r\n" + QByteArray("X: y\r\n").repeated(1400),
                 HttpRequestReader::State::Failed, 431, ""}));

// Every byte but the last must leave the reader waiting, so nothing is decided on a partial line.
TEST(HttpRequestReader, TakesTheHeadInPiecesAndKeepsHeaders)
{
    HttpRequestReader reader(8192);
    const QByteArray head = "GET /healthz HTTP/1.1\r\nHost: example\r\nX-Thing:  v  \r\n\r\n";
    for (qsizetype i = 0; i + 1 < head.size(); ++i)
        ASSERT_EQ(reader.Feed(head.mid(i, 1)), HttpRequestReader::State::NeedMore) << i;
    ASSERT_EQ(reader.Feed(head.right(1)), HttpRequestReader::State::Complete);
    EXPECT_EQ(reader.request().method, "GET");
    EXPECT_EQ(reader.request().version, "HTTP/1.1");
    // Headers keep their order (Host first), and a value loses the spaces around it: "  v  "
    // becomes "v".
    ASSERT_EQ(reader.request().headers.size(), 2);
    EXPECT_EQ(reader.request().headers[1].first, "X-Thing");
    EXPECT_EQ(reader.request().headers[1].second, "v");
}

// The limit counts the whole head including its final blank line, and it is inclusive.
TEST(HttpRequestReader, HeadOfExactlyTheLimitIsTakenOneMoreIsNot)
{
    const QByteArray start = "GET / HTTP/1.0\r\nX: ";
    const QByteArray end = "\r\n\r\n";
    // 19 bytes of start plus 4 of end leave 8169 bytes of 'a', giving exactly 8192.
    const QByteArray fits = start + QByteArray(8192 - start.size() - end.size(), 'a') + end;
    ASSERT_EQ(fits.size(), 8192);
    HttpRequestReader exact(8192);
    EXPECT_EQ(exact.Feed(fits), HttpRequestReader::State::Complete);
    HttpRequestReader over(8192);
    // One more 'a' makes 8193 bytes, which is refused with 431.
    EXPECT_EQ(over.Feed(start + 'a' + fits.mid(start.size())), HttpRequestReader::State::Failed);
    EXPECT_EQ(over.failureStatus(), 431);
}

} // namespace
