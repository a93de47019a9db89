/*
 * Carries out the operator's commands against the score database: plain reads for the lists, and
 * every write through Change, which runs a callback in one transaction and appends a line to
 * operator_changes when the callback returns text. Open must run first. It refuses a missing
 * SQLite file, opens through the store, then lengthens this session's statement and lock timeouts.
 * A removal first collects ids in a read outside any write transaction, then RemoveIds deletes
 * them in chunks of kIdsPerTransaction, each chunk its own Change, with only the final chunk
 * writing the record. Block and Unblock are single Changes that roll back when nothing would
 * change.
 */
#include "ScoreAdmin.h"

#include "ClientAddress.h"
#include "ReadableName.h"
#include "SqlSupport.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

#include <functional>

namespace brickvault::server {

namespace {

// Ids deleted per transaction: each one short, so a server's write never
// waits long behind it.
constexpr int kIdsPerTransaction = 500;

} // namespace

// Formats in UTC whatever the local zone, to the second; for example 0 gives "1970-01-01
// 00:00:00".
QString UtcTime(std::int64_t secondsSinceEpoch)
{
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Members are initialised in declaration order, url_ before store_, so url_ copies the whole value
// before it is moved into the store.
ScoreAdmin::ScoreAdmin(DatabaseUrl url) : url_(url), store_(std::move(url)) {}

// Passing false means the connection is only looked up, never opened here, so Open must have run
// before any other method.
QSqlDatabase ScoreAdmin::Db() const { return QSqlDatabase::database(store_.connectionName(), false); }

void ScoreAdmin::Open()
{
    // Only SQLite has a file to check, and the check comes before store_.Open, so a wrong path
    // ends as FileMoved before the store touches anything.
    if (!IsPostgresql() && !QFileInfo(url_.path).isFile())
        throw DatabaseError(("there is no database file at " + url_.path).toStdString(),
                            DatabaseError::Kind::FileMoved);
    store_.Open();
    // An operator's command may read the whole table and may wait for a
    // server's commit: longer bounds than a server's own.
    QSqlQuery query(Db());
    // These settings hold for the session, so they bound every later query on this connection. The
    // statement limit on PostgreSQL is 60000 ms (one minute). On SQLite, a write lock is waited
    // for up to 10000 ms.
    Exec(query, IsPostgresql() ? QStringLiteral("SET statement_timeout = 60000")
                               : QStringLiteral("PRAGMA busy_timeout = 10000"));
    if (IsPostgresql())
        Exec(query, QStringLiteral("SET lock_timeout = 10000"));
}

QList<ListedScore> ScoreAdmin::List(const QString& order, int limit)
{
    QSqlQuery query(Db());
    query.setForwardOnly(true);
    // order is placed into the SQL text rather than bound, so it must be one of the fixed column
    // lists that Best and Latest pass in.
    Exec(query, QStringLiteral("SELECT id, name, score, submitted_at, address FROM scores ORDER BY %1 LIMIT %2")
                    .arg(order)
                    .arg(limit));
    QList<ListedScore> scores;
    while (query.next())
        scores.append({query.value(0).toLongLong(), query.value(1).toString(), std::int32_t(query.value(2).toLongLong()),
                       query.value(3).toLongLong(), query.value(4).toString()});
    return scores;
}

QList<ListedScore> ScoreAdmin::Best(int limit)
{
    // Equal scores go to the earlier submission, then to the lower id, so the order is total and
    // the same on every call.
    return List(QStringLiteral("score DESC, submitted_at ASC, id ASC"), limit);
}

// Newest first; within the same second the higher id, the later insert, comes first.
QList<ListedScore> ScoreAdmin::Latest(int limit) { return List(QStringLiteral("submitted_at DESC, id DESC"), limit); }

QList<BlockedNetwork> ScoreAdmin::Blocked()
{
    QSqlQuery query(Db());
    Exec(query, QStringLiteral("SELECT network, blocked_at FROM blocked_networks ORDER BY blocked_at, network"));
    QList<BlockedNetwork> blocked;
    while (query.next())
        blocked.append({query.value(0).toString(), query.value(1).toLongLong()});
    return blocked;
}

bool ScoreAdmin::Change(const std::function<std::optional<QString>(QSqlQuery&)>& change)
{
    QSqlQuery query(Db());
    // On SQLite, IMMEDIATE takes the write lock at the start, so any wait happens here under
    // busy_timeout, before the callback has read anything.
    Exec(query, IsPostgresql() ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"));
    try {
        // The changes' numbers are committed in their order, so a server
        // that has read up to one number never misses a smaller one.
        if (IsPostgresql())
            Exec(query, QStringLiteral("LOCK TABLE operator_changes IN EXCLUSIVE MODE"));
        // The callback gets the transaction's own query object, so everything it reads and writes
        // belongs to this transaction.
        const std::optional<QString> what = change(query);
        if (!what) {
            Exec(query, QStringLiteral("ROLLBACK"));
            return false;
        }
        // The record goes into the same transaction as the change, so a server can never see the
        // line without the change being committed too.
        if (!what->isEmpty()) {
            if (!query.prepare(QStringLiteral("INSERT INTO operator_changes (changed_at, what) VALUES (?, ?)")))
                ThrowSqlError(QStringLiteral("recording the change"), query.lastError(), query.driver());
            query.bindValue(0, qint64(QDateTime::currentSecsSinceEpoch()));
            query.bindValue(1, *what);
            ExecPrepared(query, QStringLiteral("recording the change"));
        }
        Exec(query, QStringLiteral("COMMIT"));
        return true;
    } catch (...) {
        // The result of this plain exec is ignored, so a failing rollback cannot replace the
        // exception that is rethrown.
        query.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

std::int64_t ScoreAdmin::RemoveIds(const QList<std::int64_t>& ids, const QString& which)
{
    std::int64_t removed = 0;
    // Example: 1200 ids make chunks starting at 0, 500 and 1000, holding 500, 500 and 200 ids;
    // only the chunk at 1000 has last set. No ids means no transaction, no record and 0.
    for (qsizetype first = 0; first < ids.size(); first += kIdsPerTransaction) {
        const QList<std::int64_t> chunk = ids.mid(first, kIdsPerTransaction);
        const bool last = first + kIdsPerTransaction >= ids.size();
        QStringList list;
        for (const std::int64_t id : chunk)
            list.append(QString::number(id));
        Change([&](QSqlQuery& query) -> std::optional<QString> {
            // The list holds only numbers written by QString::number, joined by commas.
            Exec(query, QStringLiteral("DELETE FROM scores WHERE id IN (%1)").arg(list.join(u',')));
            // removed adds up across chunks, so the single record counts every chunk's deletions.
            // An id already gone adds nothing.
            removed += query.numRowsAffected();
            // The change is recorded once, with the last part.
            return last && removed > 0 ? QStringLiteral("removed %1 score(s) ").arg(removed) + which : QString();
        });
    }
    return removed;
}

std::int64_t ScoreAdmin::RemoveId(std::int64_t id)
{
    return RemoveIds({id}, QStringLiteral("with id ") + QString::number(id));
}

std::int64_t ScoreAdmin::RemoveName(const QString& name)
{
    // Read before any write lock is taken: a long read holds up no server.
    QSqlQuery query(Db());
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT id FROM scores WHERE name = CAST(? AS TEXT) ORDER BY id")))
        ThrowSqlError(QStringLiteral("finding the name"), query.lastError(), query.driver());
    query.bindValue(0, name);
    ExecPrepared(query, QStringLiteral("finding the name"));
    QList<std::int64_t> ids;
    while (query.next())
        ids.append(query.value(0).toLongLong());
    // Releases the result set before RemoveIds starts writing on the same connection.
    query.finish();
    return RemoveIds(ids, QStringLiteral("with the name ") + ReadableName(name));
}

std::int64_t ScoreAdmin::RemoveNetwork(const Network& network)
{
    QSqlQuery query(Db());
    query.setForwardOnly(true);
    QList<std::int64_t> ids;
    // One client as the server counts them (an IPv4 address, an IPv6 /64)
    // is found through its index; any other network by reading every row.
    const bool oneClient = network.isIPv4() ? network.prefix == 32 : network.prefix == 64;
    if (oneClient) {
        if (!query.prepare(QStringLiteral("SELECT id FROM scores WHERE client = CAST(? AS TEXT) ORDER BY id")))
            ThrowSqlError(QStringLiteral("finding the client"), query.lastError(), query.driver());
        // The client column is compared with the group AddressGroup makes of the base, so every
        // row of that one client matches.
        query.bindValue(0, AddressGroup(network.base));
        ExecPrepared(query, QStringLiteral("finding the client"));
        while (query.next())
            ids.append(query.value(0).toLongLong());
    } else {
        Exec(query, QStringLiteral("SELECT id, address FROM scores ORDER BY id"));
        while (query.next())
            if (network.Contains(QHostAddress(query.value(1).toString())))
                ids.append(query.value(0).toLongLong());
    }
    query.finish();
    return RemoveIds(ids, QStringLiteral("from ") + network.Text());
}

bool ScoreAdmin::Block(const Network& network)
{
    return Change([&](QSqlQuery& query) -> std::optional<QString> {
        if (!query.prepare(QStringLiteral("SELECT COUNT(*) FROM blocked_networks WHERE network = CAST(? AS TEXT)")))
            ThrowSqlError(QStringLiteral("reading the blocks"), query.lastError(), query.driver());
        query.bindValue(0, network.Text());
        ExecPrepared(query, QStringLiteral("reading the blocks"));
        // Already blocked: nullopt rolls the transaction back and Block returns false. Because
        // every Change holds the write lock, another Change cannot insert between this count and
        // the insert below.
        if (query.next() && query.value(0).toLongLong() > 0)
            return std::nullopt;
        if (!query.prepare(QStringLiteral("INSERT INTO blocked_networks (network, blocked_at) VALUES (?, ?)")))
            ThrowSqlError(QStringLiteral("blocking"), query.lastError(), query.driver());
        query.bindValue(0, network.Text());
        query.bindValue(1, qint64(QDateTime::currentSecsSinceEpoch()));
        ExecPrepared(query, QStringLiteral("blocking"));
        return QStringLiteral("blocked ") + network.Text();
    });
}

bool ScoreAdmin::Unblock(const Network& network)
{
    return Change([&](QSqlQuery& query) -> std::optional<QString> {
        if (!query.prepare(QStringLiteral("DELETE FROM blocked_networks WHERE network = CAST(? AS TEXT)")))
            ThrowSqlError(QStringLiteral("unblocking"), query.lastError(), query.driver());
        query.bindValue(0, network.Text());
        ExecPrepared(query, QStringLiteral("unblocking"));
        // No row with exactly this text: nothing is recorded, the transaction rolls back and
        // Unblock returns false.
        if (query.numRowsAffected() <= 0)
            return std::nullopt;
        return QStringLiteral("unblocked ") + network.Text();
    });
}

QStringList ScoreAdmin::BlocksHolding(const Network& network)
{
    QStringList holding;
    for (const BlockedNetwork& blocked : Blocked()) {
        QString why;
        // A stored block whose text no longer parses is skipped.
        const auto other = ParseNetwork(blocked.network, NetworkRules{}, &why);
        if (other && !(*other == network) && other->isIPv4() == network.isIPv4() && other->prefix <= network.prefix
            && other->Contains(network.base))
            holding.append(blocked.network);
    }
    return holding;
}

} // namespace brickvault::server
