/*
 * Feeds responses to HttpResponseReader, whole or in pieces, and checks what it reports: status,
 * Location, Content-Length, body byte count, lines read, phase and whether the response is
 * complete. A response ends either when Content-Length body bytes have arrived or, without a
 * usable length, only when PeerClosed is called. Several cases feed the same text in different
 * piece sizes and expect identical results, including heads far beyond 64 KiB and a line longer
 * than the reader keeps.
 */
#include "HttpResponseReader.h"

#include <gtest/gtest.h>

using namespace brickvault::net;

using Phase = HttpResponseReader::Phase;

TEST(HttpResponseReader, ReadsStatusHeadersAndCountsTheBody)
{
    HttpResponseReader reader;
    reader.Feed("HTTP/1.0 404 Not Found\r\nLocation: /x\r\n\r\nbody");
    EXPECT_EQ(reader.status(), 404);
    EXPECT_EQ(reader.location(), "/x");
    EXPECT_EQ(reader.phase(), Phase::Body);
    EXPECT_EQ(reader.bodyBytes(), 4);
    reader.PeerClosed();
    EXPECT_TRUE(reader.complete());
}

TEST(HttpResponseReader, ArrivingByteByByte)
{
    // Lines end in a bare LF here, and the Location value has spaces around it, which the reader
    // trims. The three lines done are the status line, the Location line and the empty line.
    const QByteArray text = "HTTP/1.1 302 Found\nlocation:  http://a/b \n\nxy";
    HttpResponseReader reader;
    for (char c : text)
        reader.Feed(&c, 1);
    EXPECT_EQ(reader.status(), 302);
    EXPECT_EQ(reader.location(), "http://a/b");
    EXPECT_EQ(reader.bodyBytes(), 2);
    EXPECT_EQ(reader.linesDone(), 3);
}

TEST(HttpResponseReader, StatusIsTheSecondWordOrZero)
{
    // Status is 0 unless a number follows exactly one space after the version: a double space, a
    // word, a missing code and a code too large for an int all give 0.
    const std::pair<const char*, int> cases[] = {
        {"HTTP/1.0 200 OK\r\n", 200}, {"HTTP/1.0 500\r\n", 500}, {"HTTP/1.0\r\n", 0},
        {"HTTP/1.0  200 OK\r\n", 0},  {"HTTP/1.0 abc\r\n", 0},   {"garbage\r\n", 0},
        {"HTTP/1.0 99999999999 x\r\n", 0}};
    for (const auto& [line, status] : cases) {
        HttpResponseReader reader;
        reader.Feed(line);
        EXPECT_EQ(reader.status(), status) << line;
    }
}

TEST(HttpResponseReader, CloseWithoutAByteIsStatusZero)
{
    HttpResponseReader reader;
    reader.PeerClosed();
    EXPECT_TRUE(reader.complete());
    EXPECT_EQ(reader.status(), 0);
}

TEST(HttpResponseReader, ContentLengthEndsTheResponse)
{
    HttpResponseReader reader;
    reader.Feed("HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhel");
    EXPECT_FALSE(reader.complete());
    reader.Feed("lo and more");
    EXPECT_TRUE(reader.complete());
    EXPECT_EQ(reader.bodyBytes(), 5);
}

TEST(HttpResponseReader, ZeroContentLengthEndsAtTheEmptyLine)
{
    HttpResponseReader reader;
    reader.Feed("HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n");
    EXPECT_TRUE(reader.complete());
}

TEST(HttpResponseReader, WithoutContentLengthTheBodyRunsToTheClose)
{
    HttpResponseReader reader;
    reader.Feed("HTTP/1.0 200 OK\r\nContent-Length: nonsense\r\n\r\n");
    // An unparsable Content-Length counts as none, so even 100000 body bytes leave the response
    // open until the peer closes.
    reader.Feed(QByteArray(100000, 'x'));
    EXPECT_FALSE(reader.complete());
    EXPECT_EQ(reader.bodyBytes(), 100000);
}

namespace {

// A status line and `lines` header lines of the same length, plus the empty
// line: a head of exactly `bytes` bytes (bytes >= 19).
QByteArray HeadOfSize(qsizetype bytes, int lines)
{
    QByteArray head = "HTTP/1.0 200 OK\r\n";
    // Worked example for 5000 bytes in 500 lines: the status line is 17 bytes, so left = 5000 - 17
    // - 2 = 4981. Each line gets 9 bytes, and the first 481 get one more. With 0 lines the loop
    // never divides.
    const qsizetype left = bytes - head.size() - 2;
    for (int i = 0; i < lines; ++i) {
        const qsizetype size = left / lines + (i < left % lines ? 1 : 0);
        // Each line spends 4 bytes on "X:" and CRLF, so only size - 4 are filler.
        head += "X:" + QByteArray(size - 4, 'v') + "\r\n";
    }
    return head + "\r\n";
}

} // namespace

TEST(HttpResponseReader, AHeadOfAnySizeIsReadToItsEnd)
{
    struct Case {
        qsizetype bytes;
        int lines;
    };
    // Short heads, heads around 64 KiB, and heads far beyond, of few long
    // lines and of many short ones.
    const Case cases[] = {
        {19, 0},         {5000, 500},      {64 * 1024, 500},  {64 * 1024 + 1, 500},
        {64 * 1024 + 1, 1}, {4 * 64 * 1024, 100}, {1024 * 1024, 40000},
    };
    for (const Case& c : cases) {
        // The fields the client reads come last, after all the others.
        const QByteArray fields = "Location: /late\r\nContent-Length: 4\r\n";
        // chopped(2) drops the closing empty line so the two fields go after all filler lines; the
        // head then runs c.bytes plus the field bytes.
        const QByteArray head = HeadOfSize(c.bytes, c.lines).chopped(2) + fields + "\r\n";
        // The response arrives whole (head.size() + 4 covers the body too), byte by byte, or in
        // 1000-byte pieces.
        for (const qsizetype piece : {head.size() + 4, qsizetype(1), qsizetype(1000)}) {
            const QByteArray response = head + "body";
            HttpResponseReader reader;
            for (qsizetype at = 0; at < response.size(); at += piece)
                reader.Feed(response.mid(at, piece));
            const std::string what = std::to_string(c.bytes) + " bytes in " +
                std::to_string(c.lines) + " lines, pieces of " + std::to_string(piece);
            EXPECT_TRUE(reader.complete()) << what;
            EXPECT_EQ(reader.status(), 200) << what;
            EXPECT_EQ(reader.location(), "/late") << what;
            EXPECT_EQ(reader.contentLength(), 4) << what;
            EXPECT_EQ(reader.bodyBytes(), 4) << what;
            // The count is the status line, the filler lines, the two fields and the empty line;
            // for {19, 0} that is 4.
            EXPECT_EQ(reader.linesDone(), 1 + c.lines + 2 + 1) << what;
        }
    }
}

TEST(HttpResponseReader, ALongLineKeepsOnlyItsStartAndTheNextLineCounts)
{
    constexpr qsizetype kKept = HttpResponseReader::kMaxLineKept;
    HttpResponseReader reader;
    reader.Feed("HTTP/1.0 302 Found\r\n");
    // A Location longer than what is kept, arriving in small pieces.
    const QByteArray longValue = "/" + QByteArray(3 * kKept, 'a');
    const QByteArray line = "Location: " + longValue + "\r\n";
    for (qsizetype at = 0; at < line.size(); at += 100)
        reader.Feed(line.mid(at, 100));
    reader.Feed("Content-Length: 2\r\n\r\nok");
    EXPECT_TRUE(reader.complete());
    // Only the first kMaxLineKept bytes of the line are kept, and "Location: " takes 10 of them,
    // so the value is cut by that much.
    EXPECT_EQ(reader.location(), longValue.left(kKept - QByteArray("Location: ").size()));
    EXPECT_EQ(reader.contentLength(), 2);
}
