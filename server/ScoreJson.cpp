/*
 * Turns the lists into one compact JSON object: generatedAt, then one array under each list's key,
 * with rows ranked from 1 in the order the list holds them and every time written in UTC.
 */
#include "ScoreJson.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace brickvault::server {

namespace {

QString IsoTime(std::int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(Qt::ISODate);
}

} // namespace

QByteArray RenderScoreJson(const ScoreLists& lists)
{
    QJsonObject document;
    document.insert(QStringLiteral("generatedAt"), IsoTime(lists.generatedAt));
    for (const ScoreList& list : lists.lists) {
        QJsonArray rows;
        int rank = 0;
        for (const ScoreRecord& record : list.records)
            rows.append(QJsonObject{{QStringLiteral("rank"), ++rank},
                                    {QStringLiteral("name"), record.name},
                                    {QStringLiteral("score"), qint64(record.score)},
                                    {QStringLiteral("date"), IsoTime(record.submittedAt)}});
        // Inserting under a key that is already present replaces it, so with repeated keys the
        // last list wins.
        document.insert(list.key, rows);
    }
    return QJsonDocument(document).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace brickvault::server
