/*
 * Checks how a score request address is built from a base address, a player name and a score. The
 * query always comes in the order action, game, name, score, straight after the base. The name is
 * percent-encoded byte by byte, from its Windows-1252 bytes. The last test ties the real
 * configured base address to the same composition.
 */
#include "ScoreRequestUrl.h"
#include "ScoreServer.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace brickvault::net;

// One row: base address, player name as Latin-1, score, and the exact address expected.
struct CompositionCase {
    const char* base;
    const char* player;
    std::int32_t score;
    const char* expected;
};

// Test names in gtest output show the expected address instead of raw bytes.
void PrintTo(const CompositionCase& c, std::ostream* os) { *os << c.expected; }

class ScoreRequestUrlTable : public testing::TestWithParam<CompositionCase> {};

TEST_P(ScoreRequestUrlTable, ComposesAndEncodes)
{
    const CompositionCase& c = GetParam();
    EXPECT_EQ(ComposeScoreRequestUrl(QString::fromLatin1(c.base), QString::fromLatin1(c.player), c.score),
              QString::fromLatin1(c.expected));
}

// The rows pin down the encoding: spaces become %20 (each one, trailing ones too); &, %, =, ? and
// + are encoded; the score is plain decimal with its sign, up to INT32_MAX.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreRequestUrlTable,
    testing::Values(
        CompositionCase{"B", "Top Player", 1234,
                        "B?action=add&game=Brickvault&name=Top%20Player&score=1234"},
        CompositionCase{"B", "Top  Player", 1,
                        "B?action=add&game=Brickvault&name=Top%20%20Player&score=1"},
        CompositionCase{"B", "Top ", 5,
                        "B?action=add&game=Brickvault&name=Top%20&score=5"},
        CompositionCase{"B", "A&B 100%", 7,
                        "B?action=add&game=Brickvault&name=A%26B%20100%25&score=7"},
        CompositionCase{"B", "x=y?z+", 7,
                        "B?action=add&game=Brickvault&name=x%3Dy%3Fz%2B&score=7"},
        CompositionCase{"B", "Zero", 0,
                        "B?action=add&game=Brickvault&name=Zero&score=0"},
        CompositionCase{"B", "Neg", -42,
                        "B?action=add&game=Brickvault&name=Neg&score=-42"},
        CompositionCase{"B", "Max", 2147483647,
                        "B?action=add&game=Brickvault&name=Max&score=2147483647"},
        // Bytes above 0x7F, upper-case hex.
        CompositionCase{"B", "J\xf6rg", 3,
                        "B?action=add&game=Brickvault&name=J%F6rg&score=3"},
        // Spaces of the base address are turned into %20 as well.
        CompositionCase{"http://h/a b/", "P", 9,
                        "http://h/a%20b/?action=add&game=Brickvault&name=P&score=9"}));

// A name is sent as its Windows-1252 bytes, each percent-encoded.
struct NameBytesCase {
    // UTF-16 here, so names can hold characters outside Latin-1.
    const char16_t* name;
    const char* encoded;
};

void PrintTo(const NameBytesCase& c, std::ostream* os) { *os << c.encoded; }

class ScoreRequestNameBytes : public testing::TestWithParam<NameBytesCase> {};

TEST_P(ScoreRequestNameBytes, AreTheWindows1252BytesPercentEncoded)
{
    EXPECT_EQ(EncodeScoreQueryValue(QString::fromUtf16(GetParam().name)),
              QString::fromLatin1(GetParam().encoded));
}

// Windows-1252 places the euro, oe, S-caron and others in 0x80 to 0x9F. Code points it leaves
// undefined pass through as the same byte. A character with no byte becomes "?" (%3F), and a
// surrogate pair yields one "?", not two.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreRequestNameBytes,
    testing::Values(NameBytesCase{u"\u20AC 5", "%80 5"},             // euro sign
                    NameBytesCase{u"C\u0153ur", "C%9Cur"},            // oe
                    NameBytesCase{u"\u0160\u2122\u0178", "%8A%99%9F"},
                    NameBytesCase{u"a\u0081\u009Db", "a%81%9Db"},     // undefined bytes
                    NameBytesCase{u"J\u00F6rg", "J%F6rg"},
                    NameBytesCase{u"\u4E2D", "%3F"},                 // no byte: "?"
                    NameBytesCase{u"a\U0001F600b", "a%3Fb"}));       // one "?" for the pair

TEST(ScoreServer, BaseAddressIsAnHttpAddressOnTheScoreScript)
{
    const QString base = QString::fromStdString(ScoreScriptAddress());
    // The script path is appended to the configured base, and the query follows that trailing
    // slash directly, with no further separator.
    EXPECT_EQ(base, QString::fromLatin1(kScoreServerBaseAddress) + "/php/score.php/");
    EXPECT_TRUE(base.startsWith("http://"));
    EXPECT_TRUE(base.endsWith(".example/php/score.php/"));
    EXPECT_EQ(ComposeScoreRequestUrl(base, "Top Player", 1234),
              base + "?action=add&game=Brickvault&name=Top%20Player&score=1234");
}
