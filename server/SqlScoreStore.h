#pragma once
// ScoreStore over Qt SQL: QSQLITE for a file (WAL journal), QPSQL for a
// PostgreSQL server. Open() connects and brings the schema to the current
// version, recorded in the table schema_version.
//
// A stored score must survive a crash of the machine or of the database
// server: SQLite runs with synchronous=FULL, and the PostgreSQL session
// sets synchronous_commit=on whatever the server's default. Waits for a
// lock are bounded (kLockTimeoutMs), so a table held by someone else makes
// a store fail rather than hang.
#include "DatabaseUrl.h"
#include "ScoreStore.h"

#include <QString>

#include <memory>

class QSqlQuery;

class SqlScoreStore : public ScoreStore {
public:
    // The version Open() migrates to.
    static constexpr int kSchemaVersion = 3;
    // How long a statement waits for a lock another connection holds.
    static constexpr int kLockTimeoutMs = 1000;
    // How long any one statement may run on PostgreSQL.
    static constexpr int kStatementTimeoutMs = 2000;

    explicit SqlScoreStore(DatabaseUrl url);
    ~SqlScoreStore() override;
    SqlScoreStore(const SqlScoreStore&) = delete;
    SqlScoreStore& operator=(const SqlScoreStore&) = delete;

    // Throws DatabaseError when the database cannot be opened, migrated or
    // written to.
    void Open();
    int SchemaVersion();
    // How commits reach the disk, as this connection's session has it:
    // "synchronous=FULL" or "synchronous_commit=on".
    QString Durability();

    QList<bool> AddAllUnlessRecent(const QList<ScoreRecord>& records, std::int64_t windowSeconds) override;
    QList<ScoreRecord> Best(std::int64_t since, int limit) override;
    bool Healthy() override;

private:
    // The settings of this connection's session; again after a reconnect.
    void ConfigureSession();
    void Migrate();
    // Runs work; when it fails because a PostgreSQL server went away (a
    // restart, a dropped connection), connects again and runs it once more.
    template <typename Work>
    auto Reconnecting(Work work) -> decltype(work());
    QList<bool> InsertAll(const QList<ScoreRecord>& records, std::int64_t windowSeconds);
    bool Insert(const ScoreRecord& record, std::int64_t notBefore);
    // Holds, until the transaction ends, a lock on each (name, score,
    // client) of records, so that servers sharing the database check and
    // store the same submission one after the other.
    void LockSubmissions(const QList<ScoreRecord>& records);
    QList<ScoreRecord> Select(std::int64_t since, int limit);
    bool IsPostgresql() const { return url_.kind == DatabaseUrl::Kind::Postgresql; }
    // The statement in slot, prepared from sql on first use and then run
    // again with new values: the database parses and plans it only once.
    QSqlQuery& Prepared(std::unique_ptr<QSqlQuery>& slot, const QString& sql);
    // Before the connection closes: its statements go with it.
    void ForgetStatements();

    DatabaseUrl url_;
    QString connectionName_;
    std::unique_ptr<QSqlQuery> insert_;
    std::unique_ptr<QSqlQuery> select_;
    int selectLimit_ = -1; // the limit select_ was prepared with
};
