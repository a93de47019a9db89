#include "SqlScoreStore.h"

#include "ClientAddress.h"
#include "Schema.h"
#include "ServerLog.h"
#include "SqlSupport.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSet>
#include <QUuid>
#include <QVariant>

#include <algorithm>
#include <cstring>
#include <limits>

namespace brickvault::server {

namespace {

using Kind = DatabaseError::Kind;

QSqlDatabase Db(const QString& name) { return QSqlDatabase::database(name, false); }

[[noreturn]] void Throw(const QString& what, const QSqlError& error, const QSqlDriver* driver)
{
    ThrowSqlError(what, error, driver);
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
    BringSchemaUpToDate(Db(connectionName_), IsPostgresql());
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

QList<StoreOutcome> SqlScoreStore::AddAll(const QList<ScoreRecord>& records, const StoreRules& rules)
{
    return Reconnecting([&] {
        CheckFile();
        QList<StoreOutcome> outcomes = StoreBatch(records, rules);
        // A file replaced during the transaction: its rows went into the
        // file that is no longer the database.
        CheckFile();
        return outcomes;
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
    for (std::unique_ptr<QSqlQuery>* slot : {&insert_, &counts_, &count_, &lock_, &facts_, &write_, &changes_,
                                             &select_})
        slot->reset();
    selectLimit_ = -1;
}

QList<StoreOutcome> SqlScoreStore::StoreBatch(const QList<ScoreRecord>& records, const StoreRules& rules)
{
    QStringList clients;
    clients.reserve(records.size());
    for (const ScoreRecord& record : records)
        clients.append(AddressGroup(QHostAddress(record.address)));
    QSqlQuery query(Db(connectionName_));
    // SQLite: the write lock from the start, so that the transaction does
    // not fail halfway when another writer holds it, and no other writer
    // comes between the reading and the writing.
    Exec(query, IsPostgresql() ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"));
    try {
        QList<StoreOutcome> outcomes;
        if (IsPostgresql()) {
            LockClients(clients);
            const BatchPlan plan = DecideBatch(records, clients, ReadFactsPostgresql(records, clients), rules);
            WritePostgresql(records, clients, plan);
            outcomes = plan.outcomes;
        } else {
            outcomes = StoreSqlite(records, clients, rules);
        }
        Exec(query, QStringLiteral("COMMIT"));
        return outcomes;
    } catch (...) {
        for (std::unique_ptr<QSqlQuery>* slot : {&insert_, &counts_, &count_, &lock_, &facts_, &write_})
            if (*slot)
                (*slot)->finish();
        query.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

void SqlScoreStore::LockClients(const QStringList& clients)
{
    // One 64-bit key per client, the same in every server process. A later
    // statement of this transaction sees what another server stored for
    // the same client, as that server commits before its lock goes.
    QList<qint64> keys;
    keys.reserve(clients.size());
    for (const QString& client : clients) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(QByteArrayView("client\0", 7));
        hash.addData(client.toUtf8());
        const QByteArray digest = hash.result();
        qint64 key = 0;
        std::memcpy(&key, digest.constData(), sizeof key);
        keys.append(key);
    }
    // Taken in one order everywhere, so two servers never wait on each other.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    QSqlQuery& query = Prepared(lock_, QStringLiteral(
        "SELECT COUNT(pg_advisory_xact_lock(k)) FROM "
        "(SELECT k FROM unnest(CAST(? AS BIGINT[])) WITH ORDINALITY AS u(k, n) ORDER BY n) AS sorted"));
    query.bindValue(0, PostgresArray(keys));
    ExecPrepared(query, QStringLiteral("locking the clients"));
    query.finish();
}

BatchFacts SqlScoreStore::ReadFactsPostgresql(const QList<ScoreRecord>& records, const QStringList& clients)
{
    // One statement for the whole batch: the newest repeat of each record
    // (an index lookup each) and the counts of its clients.
    QSqlQuery& query = Prepared(facts_, QStringLiteral(
        "SELECT 0, i.n, (SELECT MAX(s.submitted_at) FROM scores s WHERE s.client = i.client "
        "AND s.name = i.name AND s.score = i.score), CAST(NULL AS TEXT), 0 "
        "FROM unnest(CAST(? AS TEXT[]), CAST(? AS TEXT[]), CAST(? AS INTEGER[])) "
        "WITH ORDINALITY AS i(client, name, score, n) "
        "UNION ALL "
        "SELECT 1, 0, c.second, c.client, c.submissions FROM submission_counts c "
        "WHERE c.client = ANY(CAST(? AS TEXT[])) AND c.second > CAST(? AS BIGINT)"));
    QStringList names;
    QList<qint64> scores;
    std::int64_t earliest = std::numeric_limits<std::int64_t>::max();
    for (const ScoreRecord& record : records) {
        names.append(record.name);
        scores.append(record.score);
        earliest = std::min(earliest, record.submittedAt);
    }
    const QSet<QString> distinct(clients.begin(), clients.end());
    query.bindValue(0, PostgresArray(clients));
    query.bindValue(1, PostgresArray(names));
    query.bindValue(2, PostgresArray(scores));
    query.bindValue(3, PostgresArray(QStringList(distinct.begin(), distinct.end())));
    query.bindValue(4, qint64(earliest - kRateWindowSeconds));
    ExecPrepared(query, QStringLiteral("checking for repeats"));
    BatchFacts facts;
    facts.newestRepeat.resize(records.size());
    while (query.next()) {
        if (query.value(0).toInt() == 0) {
            const qsizetype row = qsizetype(query.value(1).toLongLong()) - 1;
            if (row >= 0 && row < records.size() && !query.value(2).isNull())
                facts.newestRepeat[row] = query.value(2).toLongLong();
        } else {
            facts.counted[query.value(3).toString()][query.value(2).toLongLong()] += query.value(4).toInt();
        }
    }
    query.finish();
    return facts;
}

QList<StoreOutcome> SqlScoreStore::StoreSqlite(const QList<ScoreRecord>& records, const QStringList& clients,
                                               const StoreRules& rules)
{
    // SQLite runs in this process and holds the write lock from BEGIN: a
    // statement per row costs no round trip, and nothing comes between.
    // The rate limit is decided from the counts; the repeat check is the
    // insert's own condition, which sees the rows this transaction stored
    // before it, as the rules want.
    BatchFacts facts;
    std::int64_t earliest = std::numeric_limits<std::int64_t>::max();
    for (const ScoreRecord& record : records)
        earliest = std::min(earliest, record.submittedAt);
    QSqlQuery& counts = Prepared(counts_, QStringLiteral(
        "SELECT second, submissions FROM submission_counts WHERE client = CAST(? AS TEXT) "
        "AND second > CAST(? AS BIGINT)"));
    for (const QString& client : QSet<QString>(clients.begin(), clients.end())) {
        counts.bindValue(0, client);
        counts.bindValue(1, qint64(earliest - kRateWindowSeconds));
        ExecPrepared(counts, QStringLiteral("reading the submission counts"));
        std::map<std::int64_t, int>& seconds = facts.counted[client];
        while (counts.next())
            seconds[counts.value(0).toLongLong()] += counts.value(1).toInt();
        counts.finish();
    }
    const BatchPlan plan = DecideBatch(records, clients, facts, rules);

    QSqlQuery& insert = Prepared(insert_, QStringLiteral(
        "INSERT INTO scores (name, score, submitted_at, address, client) "
        "SELECT CAST(? AS TEXT), CAST(? AS INTEGER), CAST(? AS BIGINT), CAST(? AS TEXT), CAST(? AS TEXT) "
        "WHERE NOT EXISTS (SELECT 1 FROM scores WHERE client = CAST(? AS TEXT) AND name = CAST(? AS TEXT) "
        "AND score = CAST(? AS INTEGER) AND submitted_at >= CAST(? AS BIGINT))"));
    QList<StoreOutcome> outcomes = plan.outcomes;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (outcomes[i] == StoreOutcome::RateLimited)
            continue;
        const ScoreRecord& record = records[i];
        int position = 0;
        for (const QVariant& value :
             {QVariant(record.name), QVariant(record.score), QVariant(qint64(record.submittedAt)),
              QVariant(record.address), QVariant(clients[i]), QVariant(clients[i]), QVariant(record.name),
              QVariant(record.score), QVariant(qint64(record.submittedAt - rules.duplicateWindowSeconds))})
            insert.bindValue(position++, value);
        ExecPrepared(insert, QStringLiteral("storing a score"));
        outcomes[i] = insert.numRowsAffected() > 0 ? StoreOutcome::Stored : StoreOutcome::Duplicate;
        insert.finish();
    }
    QSqlQuery& count = Prepared(count_, QStringLiteral(
        "INSERT INTO submission_counts (client, second, submissions) "
        "VALUES (CAST(? AS TEXT), CAST(? AS BIGINT), CAST(? AS INTEGER)) "
        "ON CONFLICT (client, second) DO UPDATE SET submissions = submissions + excluded.submissions"));
    for (const auto& [key, submissions] : plan.newCounts) {
        count.bindValue(0, key.first);
        count.bindValue(1, qint64(key.second));
        count.bindValue(2, submissions);
        ExecPrepared(count, QStringLiteral("counting submissions"));
        count.finish();
    }
    return outcomes;
}

void SqlScoreStore::WritePostgresql(const QList<ScoreRecord>& records, const QStringList& clients,
                                    const BatchPlan& plan)
{
    // The rows to store and the counts, in one statement; the rows in the
    // order they came, so their ids follow it.
    QSqlQuery& query = Prepared(write_, QStringLiteral(
        "WITH stored AS (INSERT INTO scores (name, score, submitted_at, address, client) "
        "SELECT name, score, at, address, client FROM unnest(CAST(? AS TEXT[]), CAST(? AS INTEGER[]), "
        "CAST(? AS BIGINT[]), CAST(? AS TEXT[]), CAST(? AS TEXT[])) "
        "WITH ORDINALITY AS r(name, score, at, address, client, n) ORDER BY n RETURNING 1), "
        "counted AS (INSERT INTO submission_counts (client, second, submissions) "
        "SELECT client, second, submissions FROM unnest(CAST(? AS TEXT[]), CAST(? AS BIGINT[]), "
        "CAST(? AS INTEGER[])) AS c(client, second, submissions) "
        "ON CONFLICT (client, second) DO UPDATE SET submissions = submission_counts.submissions "
        "+ EXCLUDED.submissions RETURNING 1) "
        "SELECT (SELECT COUNT(*) FROM stored), (SELECT COUNT(*) FROM counted)"));
    QStringList names, addresses, storedClients, countClients;
    QList<qint64> scores, times, seconds, submissions;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (plan.outcomes[i] != StoreOutcome::Stored)
            continue;
        names.append(records[i].name);
        scores.append(records[i].score);
        times.append(records[i].submittedAt);
        addresses.append(records[i].address);
        storedClients.append(clients[i]);
    }
    for (const auto& [key, count] : plan.newCounts) {
        countClients.append(key.first);
        seconds.append(key.second);
        submissions.append(count);
    }
    int position = 0;
    for (const QString& array : {PostgresArray(names), PostgresArray(scores), PostgresArray(times),
                                 PostgresArray(addresses), PostgresArray(storedClients), PostgresArray(countClients),
                                 PostgresArray(seconds), PostgresArray(submissions)})
        query.bindValue(position++, array);
    ExecPrepared(query, QStringLiteral("storing scores"));
    const bool whole = query.next() && query.value(0).toLongLong() == names.size()
                    && query.value(1).toLongLong() == countClients.size();
    query.finish();
    if (!whole)
        throw DatabaseError("storing scores: the database stored another number of rows than it was given");
}

QList<OperatorChange> SqlScoreStore::ChangesAfter(std::int64_t after)
{
    return Reconnecting([&] {
        CheckFile();
        QSqlQuery& query = Prepared(changes_, QStringLiteral(
            "SELECT id, changed_at, what FROM operator_changes WHERE id > CAST(? AS BIGINT) ORDER BY id"));
        query.bindValue(0, qint64(after));
        ExecPrepared(query, QStringLiteral("reading the operators' changes"));
        QList<OperatorChange> changes;
        while (query.next())
            changes.append({query.value(0).toLongLong(), query.value(1).toLongLong(), query.value(2).toString()});
        query.finish();
        return changes;
    });
}

std::int64_t SqlScoreStore::LastChange()
{
    return Reconnecting([&] {
        CheckFile();
        QSqlQuery query(Db(connectionName_));
        Exec(query, QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM operator_changes"));
        return query.next() ? std::int64_t(query.value(0).toLongLong()) : std::int64_t(0);
    });
}

QStringList SqlScoreStore::BlockedNetworks()
{
    return Reconnecting([&] {
        CheckFile();
        QSqlQuery query(Db(connectionName_));
        Exec(query, QStringLiteral("SELECT network FROM blocked_networks ORDER BY network"));
        QStringList networks;
        while (query.next())
            networks.append(query.value(0).toString());
        return networks;
    });
}

void SqlScoreStore::ForgetCountsBefore(std::int64_t second)
{
    Reconnecting([&] {
        CheckFile();
        QSqlQuery query(Db(connectionName_));
        Exec(query, QStringLiteral("DELETE FROM submission_counts WHERE second < %1").arg(second));
        return true;
    });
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
