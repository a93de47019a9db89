#include "SqlScoreStore.h"

#include "ClientAddress.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <algorithm>
#include <cstring>

namespace {

QSqlDatabase Db(const QString& name) { return QSqlDatabase::database(name, false); }

[[noreturn]] void Throw(const QString& what, const QSqlError& error)
{
    throw DatabaseError((what + QStringLiteral(": ") + error.text()).toStdString());
}

void Exec(QSqlQuery& query, const QString& sql)
{
    if (!query.exec(sql))
        Throw(sql.section(u' ', 0, 2), query.lastError());
}

// Each step brings the schema from version index to index + 1. Types are
// those both databases understand; times are seconds since 1970 (UTC).
QStringList MigrationStep(int fromVersion, bool postgresql)
{
    if (fromVersion == 0)
        return {
            postgresql
                ? QStringLiteral("CREATE TABLE scores (id BIGSERIAL PRIMARY KEY, name TEXT NOT NULL, "
                                 "score INTEGER NOT NULL, submitted_at BIGINT NOT NULL, address TEXT NOT NULL)")
                : QStringLiteral("CREATE TABLE scores (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, "
                                 "score INTEGER NOT NULL, submitted_at BIGINT NOT NULL, address TEXT NOT NULL)"),
            QStringLiteral("CREATE INDEX scores_by_score ON scores (score DESC, submitted_at)"),
            QStringLiteral("CREATE INDEX scores_by_time ON scores (submitted_at)"),
            QStringLiteral("CREATE INDEX scores_by_address ON scores (address, submitted_at)"),
        };
    // The duplicate check looks for one name and score from one address:
    // without this index it walks every recent row from that address, which
    // behind a proxy or from a busy address is most of the table.
    if (fromVersion == 1)
        return {QStringLiteral("CREATE INDEX scores_by_submitter ON scores (address, name, score, submitted_at)")};
    // The duplicate check counts one client as the rate limit does: an IPv4
    // address or an IPv6 /64. The rows of IPv4 clients get their address
    // here; those of IPv6 clients their network in GroupOldAddresses.
    if (fromVersion == 2)
        return {
            QStringLiteral("ALTER TABLE scores ADD COLUMN client TEXT NOT NULL DEFAULT ''"),
            QStringLiteral("UPDATE scores SET client = address WHERE address NOT LIKE '%:%'"),
            QStringLiteral("DROP INDEX scores_by_submitter"),
            QStringLiteral("CREATE INDEX scores_by_client ON scores (client, name, score, submitted_at)"),
        };
    return {};
}

// The client of every row stored with an IPv6 address before the rows
// carried one: its /64.
void GroupOldAddresses(QSqlQuery& query)
{
    Exec(query, QStringLiteral("SELECT DISTINCT address FROM scores WHERE address LIKE '%:%'"));
    QStringList addresses;
    while (query.next())
        addresses.append(query.value(0).toString());
    if (!addresses.isEmpty() && !query.prepare(QStringLiteral("UPDATE scores SET client = ? WHERE address = ?")))
        Throw(QStringLiteral("UPDATE scores SET client"), query.lastError());
    for (const QString& address : addresses) {
        query.bindValue(0, AddressGroup(QHostAddress(address)));
        query.bindValue(1, address);
        if (!query.exec())
            Throw(QStringLiteral("UPDATE scores SET client"), query.lastError());
    }
}

} // namespace

SqlScoreStore::SqlScoreStore(DatabaseUrl url)
    : url_(std::move(url)),
      connectionName_(QStringLiteral("scores-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

SqlScoreStore::~SqlScoreStore()
{
    ForgetStatements();
    if (QSqlDatabase::contains(connectionName_)) {
        Db(connectionName_).close();
        QSqlDatabase::removeDatabase(connectionName_);
    }
}

void SqlScoreStore::Open()
{
    QSqlDatabase db;
    if (IsPostgresql()) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName_);
        db.setHostName(url_.host);
        if (url_.port > 0)
            db.setPort(url_.port);
        db.setUserName(url_.user);
        db.setPassword(url_.password);
        db.setDatabaseName(url_.database);
        db.setConnectOptions(QStringLiteral("connect_timeout=10;application_name=brickvault-scores"));
    } else {
        const QFileInfo file(url_.path);
        if (!QDir().mkpath(file.absolutePath()))
            throw DatabaseError(("cannot create the folder " + file.absolutePath()).toStdString());
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
        db.setDatabaseName(url_.path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kLockTimeoutMs));
    }
    if (!db.isValid())
        throw DatabaseError("the Qt SQL driver for this database is not installed");
    if (!db.open())
        Throw(QStringLiteral("cannot open the database"), db.lastError());
    ConfigureSession();
    Migrate();
}

void SqlScoreStore::ConfigureSession()
{
    QSqlQuery query(Db(connectionName_));
    if (IsPostgresql()) {
        // A commit returns once the row is on disk, even where the server's
        // default says otherwise: "stored" must survive the server crashing.
        Exec(query, QStringLiteral("SET synchronous_commit = on"));
        Exec(query, QStringLiteral("SET lock_timeout = %1").arg(kLockTimeoutMs));
        Exec(query, QStringLiteral("SET statement_timeout = %1").arg(kStatementTimeoutMs));
    } else {
        // WAL lets the page be read while a submission is written; FULL
        // syncs the log at every commit, so a power loss keeps every row
        // that was answered "stored".
        Exec(query, QStringLiteral("PRAGMA journal_mode=WAL"));
        Exec(query, QStringLiteral("PRAGMA synchronous=FULL"));
    }
}

void SqlScoreStore::Migrate()
{
    QSqlDatabase db = Db(connectionName_);
    QSqlQuery query(db);
    // Several servers may share one PostgreSQL database and start together:
    // the first takes the lock and migrates, the others then see its work.
    Exec(query, IsPostgresql() ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"));
    try {
        if (IsPostgresql())
            Exec(query, QStringLiteral("SELECT pg_advisory_xact_lock(7021968)"));
        Exec(query, QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)"));
        Exec(query, QStringLiteral("SELECT MAX(version) FROM schema_version"));
        const int found = query.next() && !query.value(0).isNull() ? query.value(0).toInt() : 0;
        if (found > kSchemaVersion)
            throw DatabaseError("the database has schema version " + std::to_string(found)
                                + ", newer than this program's " + std::to_string(kSchemaVersion));
        for (int version = found; version < kSchemaVersion; ++version) {
            for (const QString& sql : MigrationStep(version, IsPostgresql()))
                Exec(query, sql);
            if (version == 2)
                GroupOldAddresses(query);
        }
        if (found < kSchemaVersion) {
            Exec(query, QStringLiteral("DELETE FROM schema_version"));
            Exec(query, QStringLiteral("INSERT INTO schema_version (version) VALUES (%1)").arg(kSchemaVersion));
        } else {
            // A write that changes nothing, so that a database this program
            // can read but not write is found now rather than at the first
            // score.
            Exec(query, QStringLiteral("UPDATE schema_version SET version = version"));
        }
        Exec(query, QStringLiteral("COMMIT"));
    } catch (...) {
        query.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

int SqlScoreStore::SchemaVersion()
{
    QSqlQuery query(Db(connectionName_));
    Exec(query, QStringLiteral("SELECT MAX(version) FROM schema_version"));
    return query.next() ? query.value(0).toInt() : 0;
}

QString SqlScoreStore::Durability()
{
    QSqlQuery query(Db(connectionName_));
    if (IsPostgresql()) {
        Exec(query, QStringLiteral("SHOW synchronous_commit"));
        return QStringLiteral("synchronous_commit=") + (query.next() ? query.value(0).toString() : QString());
    }
    Exec(query, QStringLiteral("PRAGMA synchronous"));
    static const QStringList kLevels = {"OFF", "NORMAL", "FULL", "EXTRA"};
    const int level = query.next() ? query.value(0).toInt() : -1;
    return QStringLiteral("synchronous=") + kLevels.value(level, QString::number(level));
}

template <typename Work>
auto SqlScoreStore::Reconnecting(Work work) -> decltype(work())
{
    try {
        return work();
    } catch (const DatabaseError&) {
        QSqlDatabase db = Db(connectionName_);
        if (!IsPostgresql() || (db.isOpen() && QSqlQuery(db).exec(QStringLiteral("SELECT 1"))))
            throw;
        ForgetStatements();
        db.close();
        if (!db.open())
            Throw(QStringLiteral("cannot open the database again"), db.lastError());
        ConfigureSession();
        return work();
    }
}

QList<bool> SqlScoreStore::AddAllUnlessRecent(const QList<ScoreRecord>& records, std::int64_t windowSeconds)
{
    return Reconnecting([&] { return InsertAll(records, windowSeconds); });
}

QList<ScoreRecord> SqlScoreStore::Best(std::int64_t since, int limit)
{
    return Reconnecting([&] { return Select(since, limit); });
}

bool SqlScoreStore::Healthy()
{
    try {
        return Reconnecting([&] {
            QSqlQuery query(Db(connectionName_));
            if (!query.exec(QStringLiteral("SELECT 1")) || !query.next())
                Throw(QStringLiteral("SELECT 1"), query.lastError());
            return true;
        });
    } catch (const DatabaseError&) {
        return false;
    }
}

QSqlQuery& SqlScoreStore::Prepared(std::unique_ptr<QSqlQuery>& slot, const QString& sql)
{
    if (!slot) {
        auto query = std::make_unique<QSqlQuery>(Db(connectionName_));
        query->setForwardOnly(true);
        if (!query->prepare(sql))
            Throw(QStringLiteral("preparing ") + sql.section(u' ', 0, 2), query->lastError());
        slot = std::move(query);
    }
    return *slot;
}

void SqlScoreStore::ForgetStatements()
{
    insert_.reset();
    select_.reset();
    selectLimit_ = -1;
}

QList<bool> SqlScoreStore::InsertAll(const QList<ScoreRecord>& records, std::int64_t windowSeconds)
{
    QSqlQuery query(Db(connectionName_));
    // SQLite: the write lock from the start, so that the transaction does
    // not fail halfway when another writer holds it.
    Exec(query, IsPostgresql() ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"));
    try {
        if (IsPostgresql())
            LockSubmissions(records);
        QList<bool> stored;
        stored.reserve(records.size());
        for (const ScoreRecord& record : records)
            stored.append(Insert(record, record.submittedAt - windowSeconds));
        Exec(query, QStringLiteral("COMMIT"));
        return stored;
    } catch (...) {
        if (insert_)
            insert_->finish();
        query.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

void SqlScoreStore::LockSubmissions(const QList<ScoreRecord>& records)
{
    // One 64-bit key per submission, the same in every server process. A
    // later statement of this transaction sees what another server stored
    // under the same key, as that server commits before its lock goes.
    QList<qint64> keys;
    keys.reserve(records.size());
    for (const ScoreRecord& record : records) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(record.name.toUtf8());
        hash.addData(QByteArrayView("\0", 1));
        hash.addData(QByteArray::number(record.score));
        hash.addData(QByteArrayView("\0", 1));
        hash.addData(record.client.toUtf8());
        const QByteArray digest = hash.result();
        qint64 key = 0;
        std::memcpy(&key, digest.constData(), sizeof key);
        keys.append(key);
    }
    // Taken in one order everywhere, so two servers never wait on each other.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    QStringList values;
    values.reserve(keys.size());
    for (const qint64 key : keys)
        values.append(QStringLiteral("(%1)").arg(key));
    QSqlQuery query(Db(connectionName_));
    Exec(query, QStringLiteral("SELECT COUNT(pg_advisory_xact_lock(CAST(k AS BIGINT))) FROM "
                               "(SELECT k FROM (VALUES %1) AS submitted(k) ORDER BY k) AS sorted")
                    .arg(values.join(u',')));
}

bool SqlScoreStore::Insert(const ScoreRecord& record, std::int64_t notBefore)
{
    // One statement, so the check and the insert cannot be split by another
    // server writing to the same database in between.
    QSqlQuery& query = Prepared(insert_, QStringLiteral(
        "INSERT INTO scores (name, score, submitted_at, address, client) "
        "SELECT CAST(? AS TEXT), CAST(? AS INTEGER), CAST(? AS BIGINT), CAST(? AS TEXT), CAST(? AS TEXT) "
        "WHERE NOT EXISTS (SELECT 1 FROM scores WHERE name = CAST(? AS TEXT) "
        "AND score = CAST(? AS INTEGER) AND client = CAST(? AS TEXT) "
        "AND submitted_at >= CAST(? AS BIGINT))"));
    int position = 0;
    for (const QVariant& value :
         {QVariant(record.name), QVariant(record.score), QVariant(qint64(record.submittedAt)),
          QVariant(record.address), QVariant(record.client), QVariant(record.name), QVariant(record.score),
          QVariant(record.client), QVariant(qint64(notBefore))})
        query.bindValue(position++, value);
    if (!query.exec())
        Throw(QStringLiteral("storing a score"), query.lastError());
    const bool stored = query.numRowsAffected() > 0;
    query.finish();
    return stored;
}

QList<ScoreRecord> SqlScoreStore::Select(std::int64_t since, int limit)
{
    if (limit != selectLimit_) {
        select_.reset();
        selectLimit_ = limit;
    }
    QSqlQuery& query = Prepared(select_, QStringLiteral(
        "SELECT name, score, submitted_at, address FROM scores WHERE submitted_at >= CAST(? AS BIGINT) "
        "ORDER BY score DESC, submitted_at ASC, id ASC LIMIT %1").arg(limit));
    query.bindValue(0, QVariant(qint64(since)));
    if (!query.exec())
        Throw(QStringLiteral("reading the scores"), query.lastError());
    QList<ScoreRecord> records;
    while (query.next())
        records.append({query.value(0).toString(), std::int32_t(query.value(1).toLongLong()),
                        query.value(2).toLongLong(), query.value(3).toString()});
    // Ends the statement's read, so it holds no snapshot until its next run.
    query.finish();
    return records;
}

