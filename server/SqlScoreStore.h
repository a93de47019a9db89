#pragma once
// ScoreStore over Qt SQL: QSQLITE for a file (WAL journal), QPSQL for a
// PostgreSQL server. Open() connects and brings the schema to the current
// version (see Schema.h).
//
// A batch is one transaction, decided by the rules of DecideBatch. On
// SQLite, whose write lock the transaction holds from its start, it reads
// each client's counts of the last minute, and stores each row with one
// conditional insert (not when the same name and score came from the same
// client within the window). On PostgreSQL, shared by several servers, it
// first takes a transaction-scoped advisory lock on each client of the
// batch, so that no other server stores for those clients until it
// commits; then one statement reads what the checks need for the whole
// batch (the newest row of each name, score and client; the counts) and
// one writes the rows and counts, whatever the batch's size, with the rows
// passed as arrays.
//
// A stored score must survive a crash of the machine or of the database
// server: SQLite runs with synchronous=FULL, and the PostgreSQL session
// sets synchronous_commit=on whatever the server's default. Waits for a
// lock are bounded (kLockTimeoutMs), so a table held by someone else makes
// a store fail rather than hang.
//
// An SQLite file that is deleted or replaced while the store has it open
// makes every call fail (DatabaseError::Kind::FileMoved) and is said once
// in the log; the store never makes a new file in its place, and leaves
// no log of the old file at the path for the next start to play onto a
// file put there (it checks once more when it closes).
#include "BatchDecision.h"
#include "DatabaseFile.h"
#include "DatabaseUrl.h"
#include "Schema.h"
#include "ScoreStore.h"

#include <QString>

#include <memory>

class QSqlQuery;

namespace brickvault::server {

class SqlScoreStore : public ScoreStore {
public:
    // The version Open() migrates to.
    static constexpr int kSchemaVersion = server::kSchemaVersion;
    // How long a statement waits for a lock another connection holds.
    static constexpr int kLockTimeoutMs = 1000;
    // How long any one statement may run on PostgreSQL.
    static constexpr int kStatementTimeoutMs = 2000;
    // PostgreSQL: failed calls in a row after which the session is
    // replaced by a new one, whatever the errors said.
    static constexpr int kReconnectAfterFailures = 3;

    explicit SqlScoreStore(DatabaseUrl url);
    ~SqlScoreStore() override;
    SqlScoreStore(const SqlScoreStore&) = delete;
    SqlScoreStore& operator=(const SqlScoreStore&) = delete;

    // Throws DatabaseError when the database cannot be opened, migrated or
    // written to. A missing SQLite file is made, unless the write-ahead log
    // of one is left beside its path: then the file was deleted or moved
    // while it was in use, and a new one would hide that.
    void Open();
    // How commits reach the disk, as this connection's session has it:
    // "synchronous=FULL" or "synchronous_commit=on".
    QString Durability();

    QList<StoreOutcome> AddAll(const QList<ScoreRecord>& records, const StoreRules& rules) override;
    QList<ScoreRecord> Best(std::int64_t since, int limit) override;
    void ProbeWrite() override;
    QList<OperatorChange> ChangesAfter(std::int64_t after) override;
    std::int64_t LastChange() override;
    QStringList BlockedNetworks() override;
    void ForgetCountsBefore(std::int64_t second) override;

    // The connection's name for QSqlDatabase::database(), for the
    // operator's commands, which work on the database this store opened.
    const QString& connectionName() const { return connectionName_; }

private:
    // The settings of this connection's session; again after a reconnect.
    void ConfigureSession();
    void Migrate();
    // Runs work. On PostgreSQL, when it fails because the server went away,
    // because the session cannot write, or for the kReconnectAfterFailures-th
    // time in a row, connects again and runs it once more.
    template <typename Work>
    auto Reconnecting(Work work) -> decltype(work());
    // Throws FileMoved when the SQLite path no longer names the open file.
    void CheckFile();
    QList<StoreOutcome> StoreBatch(const QList<ScoreRecord>& records, const StoreRules& rules);
    // Holds, until the transaction ends, a lock on each client, so that
    // servers sharing the database check and store one client's
    // submissions one after the other.
    void LockClients(const QStringList& clients);
    // SQLite: the batch with a statement per row, the repeat check being
    // each insert's own condition.
    QList<StoreOutcome> StoreSqlite(const QList<ScoreRecord>& records, const QStringList& clients,
                                    const StoreRules& rules);
    // PostgreSQL: what the checks need, for the whole batch in one statement,
    // and the rows and counts to write in another.
    BatchFacts ReadFactsPostgresql(const QList<ScoreRecord>& records, const QStringList& clients);
    void WritePostgresql(const QList<ScoreRecord>& records, const QStringList& clients, const BatchPlan& plan);
    QList<ScoreRecord> Select(std::int64_t since, int limit);
    void WriteProbe();
    bool IsPostgresql() const { return url_.kind == DatabaseUrl::Kind::Postgresql; }
    // The statement in slot, prepared from sql on first use and then run
    // again with new values: the database parses and plans it only once.
    QSqlQuery& Prepared(std::unique_ptr<QSqlQuery>& slot, const QString& sql);
    // Before the connection closes: its statements go with it.
    void ForgetStatements();

    DatabaseUrl url_;
    QString connectionName_;
    std::unique_ptr<QSqlQuery> insert_;
    std::unique_ptr<QSqlQuery> counts_;
    std::unique_ptr<QSqlQuery> count_;
    std::unique_ptr<QSqlQuery> lock_;
    std::unique_ptr<QSqlQuery> facts_;
    std::unique_ptr<QSqlQuery> write_;
    std::unique_ptr<QSqlQuery> changes_;
    std::unique_ptr<QSqlQuery> select_;
    int selectLimit_ = -1; // the limit select_ was prepared with
    DatabaseFile file_;    // SQLite: the file opened
    bool fileMoved_ = false; // the last check found it gone or replaced
    int failuresInARow_ = 0;
};

} // namespace brickvault::server
