// The score page in a real browser: the real brickvault-scores program on a
// loopback port with an SQLite file, a few submissions over HTTP, and then
// headless chromium loads the page. The document the browser built must
// hold every entry, names with markup in them as plain text, and no script
// element at all.
#include "HeadlessBrowser.h"
#include "ScoresProcess.h"

#include <QColor>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

QByteArray Submission(const QByteArray& encodedName, int score)
{
    return "/php/score.php/?action=add&game=Brickvault&name=" + encodedName
           + "&score=" + QByteArray::number(score);
}

// The HTML of every name cell in document order, one a line.
std::string NameCells(const QString& dom)
{
    static const QRegularExpression cell(QStringLiteral("<td class=\"name\"><span>(.*?)</span></td>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QStringList names;
    for (const QRegularExpressionMatch& match : cell.globalMatch(dom))
        names.append(match.captured(1));
    return names.join(u'\n').toStdString();
}

// How wide each patch of `colour` is, top to bottom: a patch is a band of
// rows that each hold some pixel of that colour, and its width is its
// longest run of them. Bands whose runs are all shorter than 6 pixels are
// stray pixels at the edges of letters, no patch. On a page one list wide,
// one patch per name.
QList<int> PatchWidths(const QImage& shot, QColor colour)
{
    auto matches = [&colour](QRgb pixel) {
        return std::abs(qRed(pixel) - colour.red()) <= 3 && std::abs(qGreen(pixel) - colour.green()) <= 3
            && std::abs(qBlue(pixel) - colour.blue()) <= 3;
    };
    const QImage image = shot.convertToFormat(QImage::Format_RGB32);
    QList<int> widths;
    int band = 0; // the longest run of the band so far; -1 between bands
    for (int y = 0; y <= image.height(); ++y) {
        int longest = -1;
        for (int x = 0, run = 0; y < image.height() && x < image.width(); ++x) {
            run = matches(image.pixel(x, y)) ? run + 1 : 0;
            if (run > 0)
                longest = std::max(longest, run);
        }
        if (longest < 0 && band >= 6)
            widths.append(band);
        band = longest < 0 ? -1 : std::max(band, longest);
    }
    return widths;
}

class ScorePageInABrowser : public testing::Test {
protected:
    void SetUp() override
    {
        if (HeadlessBrowser::Program().isEmpty())
            GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh installs it)";
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(server_.Start(
            {"--database", QStringLiteral("sqlite:") + dir_.filePath(QStringLiteral("scores.sqlite"))}))
            << server_.log().toStdString();
    }

    QString PageUrl() const { return QStringLiteral("http://127.0.0.1:%1/").arg(server_.port()); }

    // Waits until the lists hold `entries` rows each: the server reads
    // them anew at most once a second after a score is stored.
    bool ListsShow(int entries)
    {
        for (QDeadlineTimer deadline(10000); !deadline.hasExpired();) {
            if (Get(server_.port(), "/scores.json").body.count("\"rank\":") == 3 * entries)
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    QTemporaryDir dir_;
    ScoresProcess server_;
};

TEST_F(ScorePageInABrowser, ShowsEveryEntryAndNamesWithMarkupAsText)
{
    // "<script>alert(1)" is an unclosed script tag: were it written into the
    // page unescaped, the browser would take the whole rest of the page as
    // script text. "<b>" would become an element. %EB is Windows-1252 "ë"
    // and %80 its euro sign, as the game sends them.
    struct Entry {
        QByteArray encoded;
        QString shown; // as the cell's HTML must read
        int score;
    };
    const QList<Entry> entries = {
        {"%3Cscript%3Ealert%281%29", QStringLiteral("&lt;script&gt;alert(1)"), 5000},
        {"Zo%EB", QStringLiteral("Zo\u00EB"), 4000},
        {"Top%20Player", QStringLiteral("Top Player"), 3000},
        {"%3Cb%3EBold%3C%2Fb%3E%20%26%20%80", QStringLiteral("&lt;b&gt;Bold&lt;/b&gt; &amp; \u20AC"), 2000},
        {"%20Spaced%20%20Out%20%20", QStringLiteral(" Spaced  Out  "), 1000},
    };
    for (const Entry& entry : entries)
        ASSERT_EQ(Get(server_.port(), Submission(entry.encoded, entry.score)).status, 200)
            << entry.encoded.constData();
    ASSERT_TRUE(ListsShow(int(entries.size())));

    HeadlessBrowser browser;
    const QString dom = QString::fromUtf8(browser.DumpDom(PageUrl()));
    ASSERT_FALSE(dom.isEmpty()) << browser.error().toStdString();

    EXPECT_FALSE(dom.contains(QStringLiteral("<script"), Qt::CaseInsensitive)) << dom.toStdString();
    EXPECT_FALSE(dom.contains(QStringLiteral("<b>"), Qt::CaseInsensitive)) << dom.toStdString();
    // All three lists (all time, last 7 days, today) hold the four entries,
    // best first, and the footer after them was parsed as markup.
    QStringList expected;
    for (int list = 0; list < 3; ++list)
        for (const Entry& entry : entries)
            expected.append(entry.shown);
    EXPECT_EQ(NameCells(dom), expected.join(u'\n').toStdString()) << dom.toStdString();
    EXPECT_TRUE(dom.contains(QStringLiteral("<td class=\"score\">5000</td>")));
    EXPECT_TRUE(dom.contains(QStringLiteral("</main>\n<footer>"))) << dom.toStdString();
}

TEST_F(ScorePageInABrowser, ShowsTheSpacesAtEitherEndOfAName)
{
    // The same letters three times: only spaces at either end tell them
    // apart, and the patch behind each name shows where it begins and ends.
    struct Entry {
        QByteArray encoded;
        int score;
    };
    for (const Entry& entry : {Entry{"Twin", 3}, Entry{"Twin%20%20%20", 2}, Entry{"%20%20%20Twin", 1}})
        ASSERT_EQ(Get(server_.port(), Submission(entry.encoded, entry.score)).status, 200) << entry.encoded.constData();
    ASSERT_TRUE(ListsShow(3));

    HeadlessBrowser browser;
    // A phone's width: the lists stand one below the other.
    const QImage shot = browser.Screenshot(PageUrl(), QSize(400, 1000));
    ASSERT_FALSE(shot.isNull()) << browser.error().toStdString();
    // The colour of the patch in the page's style.
    const QList<int> widths = PatchWidths(shot, QColor(0x45, 0x43, 0x4e));
    ASSERT_EQ(widths.size(), 9) << "a patch behind each name of the three lists";
    // Three spaces are some 15 pixels wide.
    EXPECT_GE(widths[1], widths[0] + 10) << widths[0] << " " << widths[1];
    EXPECT_GE(widths[2], widths[0] + 10) << widths[0] << " " << widths[2];
}

TEST_F(ScorePageInABrowser, TheFullScriptTagIsTooLongForAName)
{
    // "<script>alert(1)</script>" is 25 characters; a name has at most 20,
    // so the server refuses it and the page has no trace of it.
    const RawAnswer answer =
        Get(server_.port(), Submission("%3Cscript%3Ealert%281%29%3C%2Fscript%3E", 100));
    EXPECT_EQ(answer.status, 400);
    ASSERT_EQ(Get(server_.port(), Submission("Alone", 7)).status, 200);
    ASSERT_TRUE(ListsShow(1));

    HeadlessBrowser browser;
    const QString dom = QString::fromUtf8(browser.DumpDom(PageUrl()));
    ASSERT_FALSE(dom.isEmpty()) << browser.error().toStdString();
    EXPECT_EQ(NameCells(dom), "Alone\nAlone\nAlone") << dom.toStdString();
    EXPECT_FALSE(dom.contains(QStringLiteral("alert"))) << dom.toStdString();
}

} // namespace
