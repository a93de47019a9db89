#pragma once
// The operator's work on the database (brickvault-scores list, remove,
// block, unblock), safe while servers store into it: reading never holds up
// a writer, and each write is a short transaction. Every change is written
// with a numbered line in the table operator_changes, which each server
// reads within a second to log it, to read the blocks again and to show
// the lists without the removed scores.
#include "DatabaseUrl.h"
#include "Network.h"
#include "SqlScoreStore.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace brickvault::server {

struct ListedScore {
    std::int64_t id = 0;
    QString name;
    std::int32_t score = 0;
    std::int64_t submittedAt = 0; // seconds since 1970, UTC
    QString address;
};

struct BlockedNetwork {
    QString network; // as Network::Text() writes it
    std::int64_t blockedAt = 0;
};

class ScoreAdmin {
public:
    explicit ScoreAdmin(DatabaseUrl url);

    // Connects and brings the schema up to date. An SQLite file that does
    // not exist is not made. Throws DatabaseError.
    void Open();

    // Throw DatabaseError.
    QList<ListedScore> Best(int limit);
    QList<ListedScore> Latest(int limit);
    QList<BlockedNetwork> Blocked();
    // The number of scores removed.
    std::int64_t RemoveId(std::int64_t id);
    std::int64_t RemoveName(const QString& name);
    std::int64_t RemoveNetwork(const Network& network);
    // False when it was blocked already (Block) or was not (Unblock).
    bool Block(const Network& network);
    bool Unblock(const Network& network);
    // The blocks other than network itself that hold its addresses.
    QStringList BlocksHolding(const Network& network);

private:
    QSqlDatabase Db() const;
    bool IsPostgresql() const { return url_.kind == DatabaseUrl::Kind::Postgresql; }
    QList<ListedScore> List(const QString& order, int limit);
    // Removes the rows with these ids, in short transactions, and records
    // it as one change, "removed N score(s) " + which; the number removed.
    std::int64_t RemoveIds(const QList<std::int64_t>& ids, const QString& which);
    // Runs change in a write transaction. What change gives decides: no
    // text rolls it back (false); a text is recorded as the change and
    // committed with it (true); an empty text commits without a record.
    bool Change(const std::function<std::optional<QString>(QSqlQuery&)>& change);

    DatabaseUrl url_;
    SqlScoreStore store_; // opens, configures and migrates the connection
};

// "2026-12-15 10:53:37" (UTC).
QString UtcTime(std::int64_t secondsSinceEpoch);

} // namespace brickvault::server
