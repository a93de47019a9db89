#pragma once
// ScoreStore over Qt SQL: QSQLITE for a file (WAL journal), QPSQL for a
// PostgreSQL server. Open() connects and brings the schema to the current
// version, recorded in the table schema_version.
#include "DatabaseUrl.h"
#include "ScoreStore.h"

#include <QString>

#include <memory>
#include <stdexcept>

class QSqlQuery;

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SqlScoreStore : public ScoreStore {
public:
    // The version Open() migrates to.
    static constexpr int kSchemaVersion = 1;

    explicit SqlScoreStore(DatabaseUrl url);
    ~SqlScoreStore() override;
    SqlScoreStore(const SqlScoreStore&) = delete;
    SqlScoreStore& operator=(const SqlScoreStore&) = delete;

    // Throws DatabaseError when the database cannot be opened or migrated.
    void Open();
    int SchemaVersion();

    bool AddUnlessRecent(const ScoreRecord& record, std::int64_t notBefore) override;
    QList<ScoreRecord> Best(std::int64_t since, int limit) override;
    bool Healthy() override;

private:
    void Migrate();
    // Runs work; when it fails because a PostgreSQL server went away (a
    // restart, a dropped connection), connects again and runs it once more.
    template <typename Work>
    auto Reconnecting(Work work) -> decltype(work());
    bool Insert(const ScoreRecord& record, std::int64_t notBefore);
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
