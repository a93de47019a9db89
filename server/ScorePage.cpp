/*
 * Builds the whole high-score page as one HTML string and encodes it as UTF-8 at the end. The
 * string is a fixed head with the inline style sheet, a header giving the list length and the
 * generation time, one section per list, and a fixed footer. Every text taken from the lists (key,
 * title, name) passes through HtmlEscaped before it is placed in markup. Numbers and dates are
 * formatted by Qt and inserted as they are. Ranks count positions, so the caller's order is the
 * ranking.
 */
#include "ScorePage.h"

#include <QDateTime>

namespace brickvault::server {

namespace {

// The purple backdrop, the yellow title and the dark panels of the game's
// own pictures.
const char* kStyle = R"(
:root{color-scheme:dark}
*{box-sizing:border-box}
body{margin:0;background:#5a389e;color:#f2f0f7;font:16px/1.4 "DejaVu Sans",Verdana,sans-serif}
header{background:#26252a;border-bottom:4px solid #6440a2;padding:16px;text-align:center}
h1{margin:0;color:#ffff40;font-size:1.8em;letter-spacing:.05em;text-shadow:2px 2px 0 #030303}
header p{margin:.3em 0 0;color:#cfc8e6}
main{display:flex;flex-wrap:wrap;gap:16px;justify-content:center;padding:16px}
section{background:#26252a;border:2px solid #464646;border-radius:4px;flex:1 1 300px;max-width:420px}
h2{margin:0;padding:8px 12px;background:#464646;color:#ffff40;font-size:1.1em}
table{width:100%;border-collapse:collapse}
th,td{padding:4px 8px;text-align:left}
th{color:#cfc8e6;font-weight:normal;font-size:.85em;border-bottom:1px solid #464646}
td.rank,td.score{text-align:right;font-variant-numeric:tabular-nums}
th.rank,th.score{text-align:right}
td.name{overflow-wrap:anywhere;color:#ffffff}
td.name span{white-space:break-spaces;background:#45434e;border-radius:3px}
td.date{color:#cfc8e6;font-size:.85em;white-space:nowrap}
tr:nth-child(even) td{background:#2e2d33}
p.empty{padding:8px 12px;margin:0;color:#cfc8e6}
footer{padding:16px;text-align:center;color:#e6e0f5;font-size:.85em;max-width:760px;margin:0 auto}
)";

QString DateText(std::int64_t seconds)
{
    // Date only, in UTC, so every viewer sees the same day for a row.
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd"));
}

QString RenderList(const ScoreList& list)
{
    QString html = QStringLiteral("<section id=\"%1\"><h2>%2</h2>\n")
                       .arg(HtmlEscaped(list.key), HtmlEscaped(list.title));
    // An empty list shows a line of text instead of a table with no rows.
    if (list.records.isEmpty())
        return html + QStringLiteral("<p class=\"empty\">No scores yet.</p></section>\n");
    html += QStringLiteral("<table><thead><tr><th class=\"rank\">#</th><th>Name</th>"
                           "<th class=\"score\">Score</th><th>Date</th></tr></thead><tbody>\n");
    int rank = 0;
    for (const ScoreRecord& record : list.records)
        // Every space of the name is kept and the name sits on a patch of
        // its own, so that "Ann" and "Ann " cannot pass for each other.
        html += QStringLiteral("<tr><td class=\"rank\">%1</td><td class=\"name\"><span>%2</span></td>"
                               "<td class=\"score\">%3</td><td class=\"date\">%4</td></tr>\n")
                    .arg(++rank)
                    .arg(HtmlEscaped(record.name))
                    .arg(record.score)
                    .arg(DateText(record.submittedAt));
    return html + QStringLiteral("</tbody></table></section>\n");
}

} // namespace

QString HtmlEscaped(const QString& text)
{
    QString out;
    // Reserving the input's size is a lower bound; each escaped character adds four to five more.
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += QStringLiteral("&amp;"); break;
        case u'<': out += QStringLiteral("&lt;"); break;
        case u'>': out += QStringLiteral("&gt;"); break;
        case u'"': out += QStringLiteral("&quot;"); break;
        // The single quote is escaped too, so the result can go inside attributes quoted with
        // either ' or ".
        case u'\'': out += QStringLiteral("&#39;"); break;
        // Every other character, spaces included, is copied unchanged; the style sheet's
        // break-spaces then keeps the spaces visible.
        default: out += c;
        }
    }
    return out;
}

QByteArray RenderScorePage(const ScoreLists& lists)
{
    QString html = QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<title>Brickvault online high scores</title>\n<style>");
    // kStyle is plain ASCII, so reading it as Latin-1 gives the same text.
    html += QLatin1String(kStyle);
    html += QStringLiteral("</style></head><body>\n<header><h1>Brickvault high scores</h1>"
                           "<p>The best %1 scores; dates in UTC, as of %2.</p></header>\n<main>\n")
                .arg(lists.listLength)
                .arg(QDateTime::fromSecsSinceEpoch(lists.generatedAt, Qt::UTC)
                         .toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    for (const ScoreList& list : lists.lists)
        html += RenderList(list);
    html += QStringLiteral(
        "</main>\n<footer><p>The game sends its scores with no authentication: anyone can send "
        "any name and score, so this list is only as honest as its players.</p>"
        "<p>Also as <a href=\"/scores.json\" style=\"color:#ffff40\">JSON</a>.</p></footer>\n"
        "</body></html>\n");
    // UTF-8, matching the charset the head declares.
    return html.toUtf8();
}

} // namespace brickvault::server
