#include "DatabaseBackup.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QUuid>
#include <QVariant>

#include <fcntl.h>
#include <unistd.h>

namespace {

using Kind = DatabaseError::Kind;

[[noreturn]] void Fail(const QString& text, Kind kind = Kind::Other)
{
    throw DatabaseError(text.toStdString(), kind);
}

void Sync(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!synced)
        Fail(QStringLiteral("cannot sync %1 to disk").arg(path), Kind::Unreachable);
}

// A connection of its own, read-only: a missing database is never made.
class ReadOnlyConnection {
public:
    explicit ReadOnlyConnection(const QString& path)
        : name_(QStringLiteral("backup-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        if (!db.isValid())
            Fail(QStringLiteral("the Qt SQL driver for SQLite is not installed"));
        db.setDatabaseName(path);
        // A writer's commit takes a moment; the copy waits for it.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open())
            Fail(QStringLiteral("cannot open %1: %2").arg(path, db.lastError().text()), Kind::Unreachable);
    }
    ~ReadOnlyConnection()
    {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }

private:
    QString name_;
};

qint64 CountScores(const QString& path)
{
    const ReadOnlyConnection copy(path);
    QSqlQuery query(copy.db());
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM scores")) || !query.next())
        Fail(QStringLiteral("the copy %1 cannot be read: %2").arg(path, query.lastError().text()));
    return query.value(0).toLongLong();
}

} // namespace

QString PostgresqlBackupAdvice(const DatabaseUrl& url, const QString& target)
{
    return QStringLiteral("a PostgreSQL database is backed up with PostgreSQL's own pg_dump, while the servers "
                          "run, for example:\n  pg_dump --format=custom --file=%1 --host=%2 --username=%3 %4\n"
                          "and restored with pg_restore (see \"Backup and restore\" in the server's README).\n")
        .arg(target, url.host.isEmpty() ? QStringLiteral("localhost") : url.host, url.user, url.database);
}

qint64 BackupDatabase(const DatabaseUrl& url, const QString& target)
{
    if (url.kind == DatabaseUrl::Kind::Postgresql)
        Fail(PostgresqlBackupAdvice(url, target));
    if (!QFileInfo(url.path).isFile())
        Fail(QStringLiteral("there is no database file at %1").arg(url.path), Kind::FileMoved);
    const QFileInfo targetInfo(target);
    if (targetInfo.exists() || targetInfo.isSymLink())
        Fail(QStringLiteral("%1 exists already; the backup goes to a new file").arg(target));

    // Written under a temporary name beside the target and renamed once
    // whole, so a failure or a crash never leaves a half copy at target.
    QTemporaryFile partial(targetInfo.absoluteFilePath() + QStringLiteral(".partial-XXXXXX"));
    if (!partial.open())
        Fail(QStringLiteral("cannot write into %1: %2").arg(targetInfo.absolutePath(), partial.errorString()));
    partial.close(); // SQLite writes into an empty file of that name
    {
        const ReadOnlyConnection source(url.path);
        QSqlQuery query(source.db());
        query.prepare(QStringLiteral("VACUUM INTO ?"));
        query.addBindValue(partial.fileName());
        if (!query.exec())
            Fail(QStringLiteral("copying %1 failed: %2").arg(url.path, query.lastError().text()));
    }
    const qint64 scores = CountScores(partial.fileName());
    Sync(partial.fileName());
    if (!partial.rename(targetInfo.absoluteFilePath()))
        Fail(QStringLiteral("cannot name the copy %1: %2").arg(target, partial.errorString()));
    partial.setAutoRemove(false);
    Sync(targetInfo.absolutePath());
    return scores;
}
