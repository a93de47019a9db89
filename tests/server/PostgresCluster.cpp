/*
 * Runs a throw-away PostgreSQL server for the tests. Start builds a data folder inside a temporary
 * directory with initdb, then starts the server with pg_ctl, listening only on a Unix socket in
 * that directory. CreateDatabase then makes databases reached through that socket. Every program
 * goes through Run, which records the failure text in error_. Under root the server-side programs
 * run as nobody, so the folder is handed to nobody first. SharedPostgresCluster makes one cluster
 * per program on first call, and a gtest global environment drops it at the end, which stops the
 * server.
 */
#include "PostgresCluster.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <memory>

#include <pwd.h>
#include <unistd.h>

namespace {

// The effective user id decides whether Run goes through runuser.
bool RunningAsRoot() { return ::geteuid() == 0; }

} // namespace

PostgresCluster::~PostgresCluster() { Stop(); }

bool PostgresCluster::Run(const QString& program, const QStringList& arguments, bool asClusterUser)
{
    // Programs come from kBinDir, not from PATH.
    const QString path = QStringLiteral("%1/%2").arg(QLatin1String(kBinDir), program);
    QProcess process;
    // Merged so that readAll in the error text holds both stdout and stderr.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // A fixed locale, so the cluster does not depend on the machine's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    if (asClusterUser && RunningAsRoot())
        process.start(QStringLiteral("runuser"), QStringList{"-u", "nobody", "--", path} + arguments);
    else
        process.start(path, arguments);
    // Allows 10 s to start and 120 s to finish; a timeout, crash or non-zero exit all count as
    // failure.
    if (!process.waitForStarted(10000) || !process.waitForFinished(120000)
        || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        // The program's name, its output and QProcess's own error string, for the test to report.
        error_ = program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAll())
               + process.errorString();
        return false;
    }
    return true;
}

bool PostgresCluster::Start()
{
    if (!dir_.isValid()) {
        error_ = QStringLiteral("no temporary folder");
        return false;
    }
    if (RunningAsRoot()) {
        const passwd* nobody = ::getpwnam("nobody");
        // Without this, initdb running as nobody could not create the data folder inside the
        // temporary directory.
        if (!nobody || ::chown(dir_.path().toLocal8Bit().constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
            error_ = QStringLiteral("cannot hand the cluster folder to nobody");
            return false;
        }
    }
    const QString data = dir_.filePath(QStringLiteral("data"));
    // trust lets any local connection in as kRole without a password; --no-locale matches the
    // LC_ALL=C set in Run, and --no-sync skips flushing to disk.
    if (!Run(QStringLiteral("initdb"),
             {"--pgdata", data, "--username", kRole, "--auth", "trust", "--encoding", "UTF8",
              "--no-locale", "--no-sync"},
             true))
        return false;
    return StartServer();
}

bool PostgresCluster::StartServer()
{
    const QString data = dir_.filePath(QStringLiteral("data"));
    // An empty listen_addresses turns TCP off, so clients must use the socket in dir_. fsync=off
    // trades durability for speed in a throw-away cluster.
    const QString serverOptions =
        QStringLiteral("-c listen_addresses='' -c unix_socket_directories='%1' -c fsync=off "
                       "-c max_connections=20")
            .arg(dir_.path());
    // --wait makes pg_ctl return only once the server accepts connections, giving up after 60 s.
    if (!Run(QStringLiteral("pg_ctl"),
             {"--pgdata", data, "--log", dir_.filePath(QStringLiteral("server.log")), "-o",
              serverOptions, "--wait", "--timeout", "60", "start"},
             true))
        return false;
    // Set only after a successful start, so Stop does nothing for a server that never ran.
    running_ = true;
    return true;
}

bool PostgresCluster::Restart()
{
    // initdb is skipped: the same data folder is reused, so the databases already made survive.
    Stop();
    return StartServer();
}

void PostgresCluster::Stop()
{
    if (!running_)
        return;
    // Cleared first, so a failed stop is not tried again from the destructor; the result of Run is
    // ignored and only error_ changes.
    running_ = false;
    Run(QStringLiteral("pg_ctl"),
        {"--pgdata", dir_.filePath(QStringLiteral("data")), "--mode", "fast", "--wait", "stop"}, true);
}

QString PostgresCluster::CreateDatabase(const QString& name)
{
    // Runs as the current user and reaches the server through the socket folder passed as --host.
    if (!Run(QStringLiteral("createdb"), {"--host", dir_.path(), "--username", kRole, name}, false))
        return QString();
    // The socket folder as host, written with %2F as in a libpq address.
    QString host = dir_.path();
    host.replace(u'/', QStringLiteral("%2F"));
    return QStringLiteral("postgresql://%1@%2/%3").arg(QLatin1String(kRole), host, name);
}

namespace {

std::unique_ptr<PostgresCluster>& ClusterSlot()
{
    // A function-local static, so the slot exists before any caller touches it.
    static std::unique_ptr<PostgresCluster> cluster;
    return cluster;
}

// Stops the cluster, if a test started one, before the program ends.
class StopSharedCluster : public testing::Environment {
public:
    // Resetting runs the destructor, which calls Stop.
    void TearDown() override { ClusterSlot().reset(); }
};
// Registered during static initialisation; gtest owns the environment, and the pointer exists only
// to make the call.
const auto* const kStopSharedCluster = testing::AddGlobalTestEnvironment(new StopSharedCluster);

} // namespace

PostgresCluster* SharedPostgresCluster(QString* error)
{
    // Both are static, so the start is tried once per program, and later callers get the same null
    // and the same error.
    static QString startError;
    static bool tried = false;
    if (!tried) {
        tried = true;
        ClusterSlot() = std::make_unique<PostgresCluster>();
        if (!ClusterSlot()->Start()) {
            startError = ClusterSlot()->error();
            // A cluster that failed to start is dropped, so null is returned.
            ClusterSlot().reset();
        }
    }
    *error = startError;
    return ClusterSlot().get();
}

int NextDatabaseNumber()
{
    // The first call returns 1.
    static int counter = 0;
    return ++counter;
}
