#pragma once
// A throw-away PostgreSQL 15 cluster in a temporary folder, reached only
// through a Unix socket in that folder (no TCP). PostgreSQL refuses to run
// as root, so under root the cluster runs as the user nobody.
#include <QString>
#include <QTemporaryDir>

class PostgresCluster {
public:
    static constexpr const char* kBinDir = "/usr/lib/postgresql/15/bin";
    static constexpr const char* kRole = "brickvault";

    ~PostgresCluster();

    // initdb and pg_ctl start; false with error() set when that fails.
    bool Start();
    void Stop();
    // Stops and starts the server again: every open connection is cut.
    bool Restart();
    // Creates an empty database and gives its --database address.
    QString CreateDatabase(const QString& name);

    QString socketDir() const { return dir_.path(); }
    const QString& error() const { return error_; }

private:
    bool StartServer();
    bool Run(const QString& program, const QStringList& arguments, bool asClusterUser);

    QTemporaryDir dir_;
    QString error_;
    bool running_ = false;
};

// One cluster for the whole test program, started on first use and stopped
// before the program ends; each test makes a database of its own in it.
// Null, with error set, when it did not start.
PostgresCluster* SharedPostgresCluster(QString* error);

// 1, 2, 3, ...: a new database's number, one count for the whole program.
int NextDatabaseNumber();
