#include "Schema.h"

#include "ClientAddress.h"
#include "SqlSupport.h"

#include <QHostAddress>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <string>

namespace brickvault::server {

namespace {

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
    // What the operator changes while servers run, where every server
    // finds it: the networks whose submissions are refused; a numbered
    // journal of the operators' changes, which each server reads to log
    // them and to show them on its page at once; and the submissions of
    // each client per second of the last minute, so that the rate limit
    // counts what every server sharing the database took.
    if (fromVersion == 4)
        return {
            QStringLiteral("CREATE TABLE blocked_networks (network TEXT PRIMARY KEY, blocked_at BIGINT NOT NULL)"),
            postgresql ? QStringLiteral("CREATE TABLE operator_changes (id BIGSERIAL PRIMARY KEY, "
                                        "changed_at BIGINT NOT NULL, what TEXT NOT NULL)")
                       : QStringLiteral("CREATE TABLE operator_changes (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                        "changed_at BIGINT NOT NULL, what TEXT NOT NULL)"),
            QStringLiteral("CREATE TABLE submission_counts (client TEXT NOT NULL, second BIGINT NOT NULL, "
                           "submissions INTEGER NOT NULL, PRIMARY KEY (client, second))"),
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
        ThrowSqlError(QStringLiteral("UPDATE scores SET client"), query.lastError(), query.driver());
    for (const QString& address : addresses) {
        query.bindValue(0, AddressGroup(QHostAddress(address)));
        query.bindValue(1, address);
        ExecPrepared(query, QStringLiteral("UPDATE scores SET client"));
    }
}

} // namespace

void BringSchemaUpToDate(QSqlDatabase db, bool postgresql)
{
    QSqlQuery query(db);
    // Several servers may share one PostgreSQL database and start together:
    // the first takes the lock and migrates, the others then see its work.
    Exec(query, postgresql ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"));
    try {
        if (postgresql)
            Exec(query, QStringLiteral("SELECT pg_advisory_xact_lock(7021968)"));
        Exec(query, QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)"));
        Exec(query, QStringLiteral("SELECT MAX(version) FROM schema_version"));
        const int found = query.next() && !query.value(0).isNull() ? query.value(0).toInt() : 0;
        if (found > kSchemaVersion)
            throw DatabaseError("the database has schema version " + std::to_string(found)
                                    + ", newer than this program's " + std::to_string(kSchemaVersion),
                                DatabaseError::Kind::Refused);
        for (int version = found; version < kSchemaVersion; ++version) {
            for (const QString& sql : MigrationStep(version, postgresql))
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

} // namespace brickvault::server
