/*
 * Checks ParseSubmissionQuery, which turns the query string of a score request into a name and
 * score or an error. A table of raw queries, each with its expected acceptance and decoded name
 * and score, covers the rules for decoding, length, characters, number format and parameter set. A
 * round trip then builds request URLs with ComposeScoreRequestUrl, cuts off the part after the
 * first '?' and parses it back. This shows that the encoder and the parser agree on every listed
 * name.
 */
#include "ScoreRequestUrl.h"
#include "Submission.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace brickvault::net;

using namespace brickvault::server;

namespace {

// One row of the table: the raw query bytes, whether they must be accepted, and for accepted rows
// the exact decoded name and score; rejected rows carry an empty name and zero.
struct QueryCase {
    const char* query;
    bool accepted;
    const char16_t* name; // when accepted
    std::int32_t score;
};

// gtest calls this to print a parameter, so a failing row is named by its query text.
void PrintTo(const QueryCase& c, std::ostream* os) { *os << c.query; }

class SubmissionQueryTable : public testing::TestWithParam<QueryCase> {};

TEST_P(SubmissionQueryTable, AcceptsExactlyWhatTheGameSends)
{
    const QueryCase& c = GetParam();
    const SubmissionResult result = ParseSubmissionQuery(c.query);
    // The error text is streamed so that a wrongly rejected row shows why the parser refused it.
    ASSERT_EQ(result.submission.has_value(), c.accepted) << result.error.toStdString();
    if (c.accepted) {
        EXPECT_EQ(result.submission->name, QString::fromUtf16(c.name));
        EXPECT_EQ(result.submission->score, c.score);
    } else {
        // Each refusal must come with a reason, not just an empty submission.
        EXPECT_FALSE(result.error.isEmpty());
    }
}

// Rows by theme. Percent escapes and '+' decode to characters, and surrounding or doubled spaces
// are kept. A name made only of spaces, no-break spaces or soft hyphens is refused, but a soft
// hyphen next to a visible character stays. Names may have 20 characters but not 21 (the script
// row decodes to 25). Newlines, the undefined byte %81 and broken escapes are refused. Scores must
// be plain digits without a leading zero, sign, exponent or escape, from 0 up to 2147483647. The
// parameters action=add, game=Brickvault, name and score may come in any order, exactly once each,
// with nothing extra and no empty pair.
INSTANTIATE_TEST_SUITE_P(
    Cases, SubmissionQueryTable,
    testing::Values(
        QueryCase{"action=add&game=Brickvault&name=Top%20Player&score=1234", true, u"Top Player", 1234},
        QueryCase{"action=add&game=Brickvault&name=Top%20%20Player&score=1", true, u"Top  Player", 1},
        QueryCase{"action=add&game=Brickvault&name=%20x%20&score=0", true, u" x ", 0},
        QueryCase{"action=add&game=Brickvault&name=%20%20%20&score=0", false, u"", 0},
        QueryCase{"action=add&game=Brickvault&name=+&score=0", false, u"", 0},
        QueryCase{"action=add&game=Brickvault&name=%A0&score=0", false, u"", 0},
        QueryCase{"action=add&game=Brickvault&name=%AD&score=0", false, u"", 0},
        QueryCase{"action=add&game=Brickvault&name=%20%A0%AD%20&score=0", false, u"", 0},
        QueryCase{"action=add&game=Brickvault&name=%AD%2E&score=0", true, u"\u00AD.", 0},
        QueryCase{"action=add&game=Brickvault&name=A%26B%20100%25&score=7", true, u"A&B 100%", 7},
        QueryCase{"action=add&game=Brickvault&name=x%3Dy%3Fz%2B&score=7", true, u"x=y?z+", 7},
        QueryCase{"action=add&game=Brickvault&name=J%F6rg&score=3", true, u"J\u00F6rg", 3},
        QueryCase{"action=add&game=Brickvault&name=%80%9C%8a&score=3", true, u"\u20AC\u0153\u0160", 3},
        QueryCase{"action=add&game=Brickvault&name=a+b&score=3", true, u"a b", 3},
        QueryCase{"score=9&name=P&game=Brickvault&action=add", true, u"P", 9},
        QueryCase{"action=add&game=Brickvault&name=%3Cscript%3Ealert(1)%3C%2Fscript%3E&score=2147483647",
                  false, u"", 0}, // 25 characters
        QueryCase{"action=add&game=Brickvault&name=%3Cscript%3E&score=2147483647", true, u"<script>",
                  2147483647},
        QueryCase{"action=add&game=Brickvault&name=12345678901234567890&score=1", true,
                  u"12345678901234567890", 1},
        QueryCase{"action=add&game=Brickvault&name=123456789012345678901&score=1", false, u"", 0},
        QueryCase{"action=add&game=Brickvault&name=&score=1", false, u"", 0},
        QueryCase{"action=add&game=Brickvault&name=a%0Ab&score=1", false, u"", 0},
        QueryCase{"action=add&game=Brickvault&name=a%81b&score=1", false, u"", 0},
        QueryCase{"action=add&game=Brickvault&name=a%2&score=1", false, u"", 0},
        QueryCase{"action=add&game=Brickvault&name=a%zzb&score=1", false, u"", 0},
        QueryCase{"action=add&game=Brickvault&name=P&score=2147483648", false, u"", 0},
        QueryCase{"action=add&game=Brickvault&name=P&score=-42", false, u"", 0},
        QueryCase{"action=add&game=Brickvault&name=P&score=007", false, u"", 0},
        QueryCase{"action=add&game=Brickvault&name=P&score=", false, u"", 0},
        QueryCase{"action=add&game=Brickvault&name=P&score=1e3", false, u"", 0},
        QueryCase{"action=add&game=Brickvault&name=P&score=99999999999", false, u"", 0},
        QueryCase{"action=add&game=Brickvault&name=P&score=%35", false, u"", 0},
        QueryCase{"action=add&game=Brickvault&name=P&score=1%30", false, u"", 0},
        QueryCase{"action=add&game=Brickvault&name=P&score=+5", false, u"", 0},
        QueryCase{"action=del&game=Brickvault&name=P&score=1", false, u"", 0},
        QueryCase{"action=add&game=Tetris&name=P&score=1", false, u"", 0},
        QueryCase{"action=add&game=brickvault&name=P&score=1", false, u"", 0},
        QueryCase{"action=add&game=Brickvault&score=1", false, u"", 0},
        QueryCase{"action=add&game=Brickvault&name=P&name=Q&score=1", false, u"", 0},
        QueryCase{"action=add&game=Brickvault&name=P&score=1&extra=1", false, u"", 0},
        QueryCase{"action=add&game=Brickvault&name=P&score=1&", false, u"", 0},
        QueryCase{"action=add&game=Brickvault&name&score=1", false, u"", 0},
        QueryCase{"", false, u"", 0}));

// Whatever name the game's own encoder sends comes back as the same text.
class SubmissionRoundTrip : public testing::TestWithParam<const char16_t*> {};

TEST_P(SubmissionRoundTrip, DecodesTheGamesOwnEncoding)
{
    const QString name = QString::fromUtf16(GetParam());
    // Only the query part matters here, so a short dummy base URL is enough; 4711 is an arbitrary
    // score.
    const QString url = ComposeScoreRequestUrl(QStringLiteral("http://h/php/score.php/"), name, 4711);
    // toLatin1 gives the parser bytes, one per character, just as the raw table rows do.
    const SubmissionResult result = ParseSubmissionQuery(url.section(u'?', 1).toLatin1());
    ASSERT_TRUE(result.submission) << result.error.toStdString();
    EXPECT_EQ(result.submission->name, name);
    EXPECT_EQ(result.submission->score, 4711);
}

// The names cover edge spaces, every URL-reserved character and non-ASCII letters and symbols, so
// each must survive encoding and decoding unchanged.
INSTANTIATE_TEST_SUITE_P(Names, SubmissionRoundTrip,
                         testing::Values(u"Top Player", u"Top ", u" x ", u"A&B=C?D+E%F#G",
                                         u"J\u00F6rg \u20AC\u2122", u"<script>", u"\u0178\u00FF"));

} // namespace
