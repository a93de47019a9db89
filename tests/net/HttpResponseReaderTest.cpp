#include "HttpResponseReader.h"

#include <gtest/gtest.h>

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
    reader.Feed(QByteArray(100000, 'x'));
    EXPECT_FALSE(reader.complete());
    EXPECT_EQ(reader.bodyBytes(), 100000);
}

TEST(HttpResponseReader, StopsAfterAHundredHeaderLines)
{
    for (const int lines : {0, 1, 100, 101, 5000}) {
        QByteArray head = "HTTP/1.0 200 OK\r\n";
        for (int i = 0; i < lines; ++i)
            head += "X-Line: " + QByteArray::number(i) + "\r\n";
        HttpResponseReader reader;
        reader.Feed(head + "\r\nbody");
        const bool tooMany = lines > HttpResponseReader::kMaxHeaderLines;
        EXPECT_EQ(reader.tooManyHeaderLines(), tooMany) << lines;
        EXPECT_EQ(reader.phase(), tooMany ? Phase::Headers : Phase::Body) << lines;
        EXPECT_EQ(reader.linesDone(), tooMany ? 1 + 101 : 1 + lines + 1) << lines;
    }
}
