#include "SqlScoreStore.h"

#include "ClientAddress.h"
#include "ServerLog.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <algorithm>
#include <cstring>

namespace brickvault::server {

namespace {

using Kind = DatabaseError::Kind;

QSqlDatabase Db(const QString& name) { return QSqlDatabase::database(name, false); }

// What kind of failure an error of the driver is, from the code the
// database gave: PostgreSQL's SQLSTATE, SQLite's result code.
Kind KindOf(const QSqlError& error, const QSqlDriver* driver)
{
    const QString code = error.nativeErrorCode();
    if (driver && driver->dbmsType() == QSqlDriver::PostgreSQL) {
        if (code == u"53100")
            return Kind::Full;
        if (code == u"25006")
            return Kind::ReadOnly;
        if (code == u"55P03" || code == u"57014" || code == u"40P01" || code == u"40001")
            return Kind::Busy;
        // No SQLSTATE: libpq's own text, the connection broke.
        if (code.isEmpty() || code.startsWith(u"08") || code.startsWith(u"57P"))
            return Kind::Unreachable;
        if (code.startsWith(u"23") || code.startsWith(u"42") || code.startsWith(u"P0"))
            return Kind::Refused;
        return error.type() == QSqlError::ConnectionError ? Kind::Unreachable : Kind::Other;
    }
    // Qt reports every failed SQLite step as a connection error; the result
    // code tells them apart.
    bool isNumber = false;
    const int primary = code.toInt(&isNumber) & 0xff; // an extended code carries it in its low byte
    if (!isNumber)
        return error.type() == QSqlError::ConnectionError ? Kind::Unreachable : Kind::Other;
    switch (primary) {
    case 13: // SQLITE_FULL
        return Kind::Full;
    case 5:  // SQLITE_BUSY
    case 6:  // SQLITE_LOCKED
        return Kind::Busy;
    case 8:  // SQLITE_READONLY
        return Kind::ReadOnly;
    case 10: // SQLITE_IOERR
    case 14: // SQLITE_CANTOPEN
        return Kind::Unreachable;
    case 1:  // SQLITE_ERROR
    case 19: // SQLITE_CONSTRAINT
        return Kind::Refused;
    default:
        return Kind::Other;
    }
}

[[noreturn]] void Throw(const QString& what, const QSqlError& error, const QSqlDriver* driver)
{
    throw DatabaseError((what + QStringLiteral(": ") + error.text()).toStdString(), KindOf(error, driver));
}

void Exec(QSqlQuery& query, const QString& sql)
{
    if (!query.exec(sql))
        Throw(sql.section(u' ', 0, 2), query.lastError(), query.driver());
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
    // One row that the health check writes, so that it finds a database
    // that answers but cannot store. The count changes the row every time:
    // SQLite writes nothing for a row that stays the same.
    if (fromVersion == 2)
        return {QStringLiteral("CREATE TABLE health_probe (id INTEGER PRIMARY KEY, probed_at BIGINT NOT NULL, "
                               "probes BIGINT NOT NULL)"),
                QStringLiteral("INSERT INTO health_probe (id, probed_at, probes) VALUES (1, 0, 0)")};
    // The duplicate check counts one client as the rate limit does: an IPv4
    // address or an IPv6 /64. The rows of IPv4 clients get their address
    // here; those of IPv6 clients their network in GroupOldAddresses.
    if (fromVersion == 3)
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
        Throw(QStringLiteral("UPDATE scores SET client"), query.lastError(), query.driver());
    for (const QString& address : addresses) {
        query.bindValue(0, AddressGroup(QHostAddress(address)));
        query.bindValue(1, address);
        if (!query.exec())
            Throw(QStringLiteral("UPDATE scores SET client"), query.lastError(), query.driver());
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
    // A file replaced since the last call: SQLite leaves its log at the
    // path when it closes a file that has moved, and the next start would
    // play it onto the file put there. The check empties it first.
    if (!IsPostgresql() && Db(connectionName_).isOpen()) {
        try {
            CheckFile();
        } catch (const DatabaseError&) {
        }
    }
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
        // SQLite leaves its log beside a file it had open when that file
        // was deleted or moved away (it does not fold the log into a file
        // it no longer finds at its path). A new, empty file here would
        // pass for the database and lose every score quietly.
        if (!file.exists() && QFileInfo::exists(WriteAheadLogOf(url_.path)))
            throw DatabaseError(
                QStringLiteral("%1 is missing, but its write-ahead log %2 is still there: the database "
                               "was deleted or moved while a server had it open, or one still has it open. "
                               "Not making a new one. Put the database file back, or remove %2 and %1-shm "
                               "to start with no scores")
                    .arg(url_.path, WriteAheadLogOf(url_.path))
                    .toStdString(),
                Kind::FileMoved);
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
        db.setDatabaseName(url_.path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kLockTimeoutMs));
    }
    if (!db.isValid())
        throw DatabaseError("the Qt SQL driver for this database is not installed");
    if (!db.open())
        Throw(QStringLiteral("cannot open the database"), db.lastError(), db.driver());
    if (!IsPostgresql() && !file_.Remember(url_.path))
        throw DatabaseError(("the database file " + url_.path + " is gone right after opening it").toStdString(),
                            Kind::FileMoved);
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
                                    + ", newer than this program's " + std::to_string(kSchemaVersion),
                                Kind::Refused);
        for (int version = found; version < kSchemaVersion; ++version) {
            for (const QString& sql : MigrationStep(version, IsPostgresql()))
                Exec(query, sql);
            if (version == 3)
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
        auto result = work();
        failuresInARow_ = 0;
        return result;
    } catch (const DatabaseError& error) {
        ++failuresInARow_;
        if (!IsPostgresql())
            throw;
        // A session can stay unable to write after the database can again
        // (made read-only, then writable: the setting a session started
        // with stays), or fail in ways a new session does not.
        QSqlDatabase db = Db(connectionName_);
        const bool gone = !db.isOpen() || !QSqlQuery(db).exec(QStringLiteral("SELECT 1"));
        if (!gone && error.kind() != Kind::ReadOnly && failuresInARow_ < kReconnectAfterFailures)
            throw;
        ForgetStatements();
        db.close();
        if (!db.open())
            Throw(QStringLiteral("cannot open the database again"), db.lastError(), db.driver());
        ConfigureSession();
        failuresInARow_ = 0;
    }
    try {
        auto result = work();
        failuresInARow_ = 0;
        return result;
    } catch (const DatabaseError&) {
        ++failuresInARow_;
        throw;
    }
}

void SqlScoreStore::CheckFile()
{
    if (IsPostgresql())
        return;
    const DatabaseFile::State state = file_.Check();
    if (state == DatabaseFile::State::Same) {
        if (fileMoved_)
            qCWarning(lcServer).noquote()
                << QStringLiteral("the database file %1 is the one in use again").arg(file_.path());
        fileMoved_ = false;
        return;
    }
    const QString what = state == DatabaseFile::State::Gone ? QStringLiteral("was deleted")
                                                            : QStringLiteral("was replaced by another file");
    if (!fileMoved_) {
        fileMoved_ = true;
        // Everything stored so far goes into the open file, and the log
        // beside the path is emptied: it is not played onto a file put in
        // its place, and while it is there a missing file is not made anew.
        QSqlQuery(Db(connectionName_)).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        const QString readable = file_.OpenDescriptorPath();
        qCWarning(lcServer).noquote()
            << QStringLiteral("the database file %1 %2 while this server had it open. Submissions are "
                              "refused (503) and nothing more is written. %3Stop the server, put the "
                              "database file in place and remove %4 and %1-shm, then start it again.")
                   .arg(file_.path(), what,
                        readable.isEmpty()
                            ? QString()
                            : QStringLiteral("The scores it held can be copied from %1 until the server "
                                             "stops. ").arg(readable),
                        WriteAheadLogOf(file_.path()));
    }
    throw DatabaseError(("the database file " + file_.path() + " " + what + " while in use").toStdString(),
                        Kind::FileMoved);
}

QList<bool> SqlScoreStore::AddAllUnlessRecent(const QList<ScoreRecord>& records, std::int64_t windowSeconds)
{
    return Reconnecting([&] {
        CheckFile();
        QList<bool> stored = InsertAll(records, windowSeconds);
        // A file replaced during the transaction: its rows went into the
        // file that is no longer the database.
        CheckFile();
        return stored;
    });
}

QList<ScoreRecord> SqlScoreStore::Best(std::int64_t since, int limit)
{
    return Reconnecting([&] {
        CheckFile();
        return Select(since, limit);
    });
}

void SqlScoreStore::ProbeWrite()
{
    Reconnecting([&] {
        CheckFile();
        WriteProbe();
        return true;
    });
}

void SqlScoreStore::WriteProbe()
{
    QSqlQuery query(Db(connectionName_));
    Exec(query, IsPostgresql() ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"));
    try {
        Exec(query, QStringLiteral("UPDATE health_probe SET probed_at = %1, probes = probes + 1 WHERE id = 1")
                        .arg(QDateTime::currentSecsSinceEpoch()));
        Exec(query, QStringLiteral("COMMIT"));
    } catch (...) {
        query.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

QSqlQuery& SqlScoreStore::Prepared(std::unique_ptr<QSqlQuery>& slot, const QString& sql)
{
    if (!slot) {
        auto query = std::make_unique<QSqlQuery>(Db(connectionName_));
        query->setForwardOnly(true);
        if (!query->prepare(sql))
            Throw(QStringLiteral("preparing ") + sql.section(u' ', 0, 2), query->lastError(), query->driver());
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
        hash.addData(AddressGroup(QHostAddress(record.address)).toUtf8());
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
    const QString client = AddressGroup(QHostAddress(record.address));
    int position = 0;
    for (const QVariant& value :
         {QVariant(record.name), QVariant(record.score), QVariant(qint64(record.submittedAt)),
          QVariant(record.address), QVariant(client), QVariant(record.name), QVariant(record.score),
          QVariant(client), QVariant(qint64(notBefore))})
        query.bindValue(position++, value);
    if (!query.exec())
        Throw(QStringLiteral("storing a score"), query.lastError(), query.driver());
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
        Throw(QStringLiteral("reading the scores"), query.lastError(), query.driver());
    QList<ScoreRecord> records;
    while (query.next())
        records.append({query.value(0).toString(), std::int32_t(query.value(1).toLongLong()),
                        query.value(2).toLongLong(), query.value(3).toString()});
    // Ends the statement's read, so it holds no snapshot until its next run.
    query.finish();
    return records;
}

} // namespace brickvault::server
