// SqlScoreStore on a real SQLite file of its own in a temporary folder:
// the duplicate check and the lists, the schema across a reopen, the
// health check's own write, a disk that fills up, the file deleted or
// replaced under the open store, and the backup copy.
#include "DatabaseBackup.h"
#include "SqlScoreStore.h"

#include "ScratchMount.h"
#include "support/LogCapture.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <QVariant>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

using Kind = DatabaseError::Kind;

// A connection of the test's own to a file, beside the store's.
class Side {
public:
    // Qt keys SQL connections by name, so a fresh UUID keeps each Side apart from the store's
    // connection and from other Sides.
    explicit Side(const QString& path) : name_(QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        // A failed open is only recorded, not thrown; tests check opened() or see errors from Run
        // and Values.
        opened_ = db.open();
    }
    ~Side()
    {
        // The handle from database() is a temporary gone before removeDatabase, so no copy of the
        // connection is still held when it is removed.
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    bool opened() const { return opened_; }
    // Runs sql; its error text, empty when it worked.
    QString Run(const QString& sql)
    {
        // open=false fetches the existing connection without opening it again.
        QSqlQuery query(QSqlDatabase::database(name_, false));
        return query.exec(sql) ? QString() : query.lastError().text();
    }
    // The first column of each row sql gives, as text.
    QStringList Values(const QString& sql)
    {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        QStringList values;
        // On failure the error text becomes the only value, so a comparison with expected rows
        // fails and shows the error.
        if (!query.exec(sql))
            return {query.lastError().text()};
        while (query.next())
            values.append(query.value(0).toString());
        return values;
    }

private:
    QString name_;
    bool opened_ = false;
};

// "name=score" strings make a list comparison print readably when it fails.
QStringList Names(const QList<ScoreRecord>& records)
{
    QStringList names;
    for (const ScoreRecord& record : records)
        names.append(QStringLiteral("%1=%2").arg(record.name).arg(record.score));
    return names;
}

// The kind of the DatabaseError that call throws; Other with a failure
// when it throws none.
template <typename Call>
Kind KindThrown(Call call)
{
    try {
        call();
    } catch (const DatabaseError& error) {
        return error.kind();
    }
    // Reached only when call returned normally; exceptions of other types are not caught here.
    ADD_FAILURE() << "no DatabaseError";
    return Kind::Other;
}

class SqlScoreStoreOnAFile : public testing::Test {
protected:
    // Each test gets its own temporary folder, removed with dir_ at the end.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // Only kind and path are set, which is all a SQLite URL needs here.
    DatabaseUrl Url(const QString& path) const
    {
        DatabaseUrl url;
        url.kind = DatabaseUrl::Kind::Sqlite;
        url.path = path;
        return url;
    }
    QString Path() const { return dir_.filePath(QStringLiteral("scores.sqlite")); }
    std::unique_ptr<SqlScoreStore> Open(const QString& path)
    {
        auto store = std::make_unique<SqlScoreStore>(Url(path));
        // Open may throw DatabaseError, and some tests expect that; on success the store comes
        // back already open.
        store->Open();
        return store;
    }
    std::unique_ptr<SqlScoreStore> Open() { return Open(Path()); }

    QTemporaryDir dir_;
};

TEST_F(SqlScoreStoreOnAFile, StoresEachSubmissionOnceWithinTheWindowAndListsTheBestFirst)
{
    const auto store = Open();
    // One flag comes back per record. The second Ada repeats name, score and address 5 after the
    // first and is refused. The third differs only in address and is stored.
    EXPECT_EQ(store->AddAllUnlessRecent({{"Ada", 10, 1000, "192.0.2.1"},
                                         {"Ada", 10, 1005, "192.0.2.1"},   // a repeat in the same call
                                         {"Ada", 10, 1005, "192.0.2.2"},   // another address
                                         {"Bob", 20, 1010, "192.0.2.1"}},
                                        600),
              (QList<bool>{true, false, true, true}));
    // 1599 is 599 after the stored 1000, inside the 600 window, so it is refused; at 1601, 601
    // later, it is stored.
    EXPECT_EQ(store->AddAllUnlessRecent({{"Ada", 10, 1599, "192.0.2.1"}}, 600), QList<bool>{false});
    EXPECT_EQ(store->AddAllUnlessRecent({{"Ada", 10, 1601, "192.0.2.1"}}, 600), QList<bool>{true});

    const QList<ScoreRecord> best = store->Best(0, 10);
    // Best sorts by score, highest first; among the three Ada=10 the one at 1005 comes before the
    // one at 1601.
    EXPECT_EQ(Names(best), (QStringList{"Bob=20", "Ada=10", "Ada=10", "Ada=10"}));
    ASSERT_EQ(best.size(), 4);
    // On equal scores the earlier submission first.
    EXPECT_EQ(best[1].submittedAt, 1000);
    EXPECT_EQ(best[2].address, "192.0.2.2");
    EXPECT_EQ(best[3].submittedAt, 1601);
    // The first argument keeps only records from 1006 on: Bob at 1010 and Ada at 1601.
    EXPECT_EQ(Names(store->Best(1006, 10)), (QStringList{"Bob=20", "Ada=10"}));
    EXPECT_EQ(store->Best(0, 2).size(), 2);
}

TEST_F(SqlScoreStoreOnAFile, KeepsItsRowsAcrossAReopenAndRefusesASchemaNewerThanItself)
{
    {
        // The inner scopes destroy each store before the next opens the same file.
        const auto store = Open();
        store->AddAllUnlessRecent({{"Kept", 5, 1000, "192.0.2.1"}}, 600);
    }
    {
        const auto store = Open();
        EXPECT_EQ(Names(store->Best(0, 10)), QStringList{"Kept=5"});
        // Durability reports SQLite's synchronous setting after the reopen.
        EXPECT_EQ(store->Durability(), "synchronous=FULL");
    }
    Side side(Path());
    EXPECT_EQ(side.Values("SELECT version FROM schema_version"),
              QStringList{QString::number(SqlScoreStore::kSchemaVersion)});
    // health_probe holds one row from the start.
    EXPECT_EQ(side.Values("SELECT COUNT(*) FROM health_probe"), QStringList{"1"});
    // Raising the stored version above kSchemaVersion must make Open refuse, with "newer" in its
    // message.
    ASSERT_EQ(side.Run("UPDATE schema_version SET version = 99"), QString());
    try {
        Open();
        ADD_FAILURE() << "a newer schema was opened";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(QString::fromStdString(error.what()).contains("newer")) << error.what();
    }
}

TEST_F(SqlScoreStoreOnAFile, TheProbeCommitsAWriteOfItsOwnAndFailsWhileAnotherWriterHoldsTheFile)
{
    const auto store = Open();
    Side side(Path());
    ASSERT_EQ(side.Values("SELECT probes FROM health_probe"), QStringList{"0"});
    // Each probe counts up probes and sets probed_at in that one row, so two probes give 2 and a
    // time that is not 0.
    store->ProbeWrite();
    store->ProbeWrite();
    EXPECT_EQ(side.Values("SELECT probes FROM health_probe"), QStringList{"2"});
    EXPECT_NE(side.Values("SELECT probed_at FROM health_probe"), QStringList{"0"});

    // BEGIN IMMEDIATE takes SQLite's write lock on the side connection, so the store's probe fails
    // as Busy until ROLLBACK releases it.
    ASSERT_EQ(side.Run("BEGIN IMMEDIATE"), QString());
    EXPECT_EQ(KindThrown([&] { store->ProbeWrite(); }), Kind::Busy);
    ASSERT_EQ(side.Run("ROLLBACK"), QString());
    EXPECT_NO_THROW(store->ProbeWrite());
}

TEST_F(SqlScoreStoreOnAFile, ADiskThatFillsUpFailsTheProbeAsFullUntilThereIsRoomAgain)
{
    // 1 << 20 is 1048576 bytes, a small tmpfs that can be filled quickly. Where mounting is not
    // possible, the test is skipped.
    ScratchMount mount(dir_.filePath(QStringLiteral("mount")).toStdString(), 1 << 20);
    if (!mount.Mounted())
        GTEST_SKIP() << "cannot mount a tmpfs here: " << mount.Error();
    const auto store = Open(dir_.filePath(QStringLiteral("mount/scores.sqlite")));
    store->AddAllUnlessRecent({{"Before", 1, 1000, "192.0.2.1"}}, 600);
    store->ProbeWrite();
    // FillUp takes the remaining room with the file "filler", which the test removes later to free
    // space.
    mount.FillUp();
    EXPECT_EQ(KindThrown([&] { store->ProbeWrite(); }), Kind::Full);
    EXPECT_EQ(KindThrown([&] { store->AddAllUnlessRecent({{"During", 2, 1001, "192.0.2.1"}}, 600); }),
              Kind::Full);
    ASSERT_TRUE(QFile::remove(dir_.filePath(QStringLiteral("mount/filler"))));
    EXPECT_NO_THROW(store->ProbeWrite());
    // The write refused while full left nothing behind: only "Before" is listed.
    EXPECT_EQ(Names(store->Best(0, 10)), QStringList{"Before=1"});
}

TEST_F(SqlScoreStoreOnAFile, AFileDeletedUnderTheStoreFailsEveryCallIsLoggedOnceAndIsNotMadeAnew)
{
    auto store = Open();
    // The file is removed while the store still has it open.
    ASSERT_EQ(store->AddAllUnlessRecent({{"Early", 7, 1000, "192.0.2.1"}}, 600), QList<bool>{true});
    ASSERT_TRUE(QFile::remove(Path()));

    const brickvault::testing::LogCapture log;
    // Every call after the deletion throws FileMoved, the read-only Best too. Across the four
    // calls, the warning starts only once.
    EXPECT_EQ(KindThrown([&] { store->AddAllUnlessRecent({{"Late", 8, 1001, "192.0.2.1"}}, 600); }),
              Kind::FileMoved);
    EXPECT_EQ(KindThrown([&] { store->ProbeWrite(); }), Kind::FileMoved);
    EXPECT_EQ(KindThrown([&] { store->Best(0, 10); }), Kind::FileMoved);
    EXPECT_EQ(KindThrown([&] { store->AddAllUnlessRecent({{"Later", 9, 1002, "192.0.2.1"}}, 600); }),
              Kind::FileMoved);
    EXPECT_EQ(log.Count(QStringLiteral("brickvault.server.warning: the database file ")), 1) << log.All().toStdString();
    EXPECT_TRUE(log.All().contains(QStringLiteral("%1 was deleted").arg(Path()))) << log.All().toStdString();

    // The open file holds every row stored before, whole, where the log
    // says; the log beside the path is empty.
    static const QRegularExpression readable(QStringLiteral("copied from (/proc/\\d+/fd/\\d+)"));
    // The log gives a /proc/<pid>/fd/<n> path through which the deleted but still open file can be
    // read and copied.
    const QRegularExpressionMatch match = readable.match(log.All());
    ASSERT_TRUE(match.hasMatch()) << log.All().toStdString();
    const QString rescued = dir_.filePath(QStringLiteral("rescued.sqlite"));
    ASSERT_TRUE(QFile::copy(match.captured(1), rescued));
    EXPECT_EQ(Side(rescued).Values("SELECT name FROM scores"), QStringList{"Early"});
    EXPECT_EQ(QFileInfo(WriteAheadLogOf(Path())).size(), 0);

    // Closing the store leaves the write-ahead log at the old path, though the database file is
    // gone.
    store.reset();
    EXPECT_FALSE(QFileInfo::exists(Path()));
    EXPECT_TRUE(QFileInfo::exists(WriteAheadLogOf(Path())));
    // The next start makes no new file while that log is there.
    try {
        // While that log exists, Open refuses with FileMoved and names the log in its message, and
        // it creates no database.
        Open();
        ADD_FAILURE() << "a new database was made";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.kind(), Kind::FileMoved);
        EXPECT_TRUE(QString::fromStdString(error.what()).contains(WriteAheadLogOf(Path()))) << error.what();
    }
    EXPECT_FALSE(QFileInfo::exists(Path()));
    // Once the operator has removed it, a new file is made.
    ASSERT_TRUE(QFile::remove(WriteAheadLogOf(Path())));
    // The -shm file may or may not exist, so the result of its removal is not checked.
    QFile::remove(Path() + QStringLiteral("-shm"));
    EXPECT_TRUE(Open()->Best(0, 10).isEmpty());
}

TEST_F(SqlScoreStoreOnAFile, ABackupPutInPlaceUnderTheStoreStaysAsItWasCopied)
{
    auto store = Open();
    ASSERT_EQ(store->AddAllUnlessRecent({{"InBackup", 1, 1000, "192.0.2.1"}}, 600), QList<bool>{true});
    const QString backup = dir_.filePath(QStringLiteral("backup.sqlite"));
    // The backup is taken before "AfterBackup" is stored, so it holds only "InBackup".
    EXPECT_EQ(BackupDatabase(Url(Path()), backup), 1);
    ASSERT_EQ(store->AddAllUnlessRecent({{"AfterBackup", 2, 1001, "192.0.2.1"}}, 600), QList<bool>{true});

    // An operator restores the backup with mv while the store runs.
    ASSERT_EQ(std::rename(QFile::encodeName(backup).constData(), QFile::encodeName(Path()).constData()), 0);
    const brickvault::testing::LogCapture log;
    EXPECT_EQ(KindThrown([&] { store->AddAllUnlessRecent({{"Lost", 3, 1002, "192.0.2.1"}}, 600); }),
              Kind::FileMoved);
    EXPECT_TRUE(log.All().contains(QStringLiteral("%1 was replaced").arg(Path()))) << log.All().toStdString();
    store.reset();

    // The old file's log is not played onto the backup.
    Side side(Path());
    // After the store is closed, the path still holds only the backup's row and passes
    // integrity_check. A fresh Open then sees the same.
    EXPECT_EQ(side.Values("SELECT name FROM scores ORDER BY id"), QStringList{"InBackup"});
    EXPECT_EQ(side.Values("PRAGMA integrity_check"), QStringList{"ok"});
    EXPECT_EQ(Names(Open()->Best(0, 10)), QStringList{"InBackup=1"});
}

TEST_F(SqlScoreStoreOnAFile, ABackupPutInPlaceJustBeforeTheStoreClosesIsNotOverwrittenEither)
{
    auto store = Open();
    ASSERT_EQ(store->AddAllUnlessRecent({{"InBackup", 1, 1000, "192.0.2.1"}}, 600), QList<bool>{true});
    const QString backup = dir_.filePath(QStringLiteral("backup.sqlite"));
    EXPECT_EQ(BackupDatabase(Url(Path()), backup), 1);
    ASSERT_EQ(store->AddAllUnlessRecent({{"AfterBackup", 2, 1001, "192.0.2.1"}}, 600), QList<bool>{true});
    // Put in place, and the server stopped, with no call in between.
    ASSERT_EQ(std::rename(QFile::encodeName(backup).constData(), QFile::encodeName(Path()).constData()), 0);
    {
        const brickvault::testing::LogCapture log;
        store.reset();
        // Closing logs the warning exactly once and leaves the backup at the path.
        EXPECT_EQ(log.Count(QStringLiteral("brickvault.server.warning: the database file ")), 1)
            << log.All().toStdString();
    }
    EXPECT_EQ(Names(Open()->Best(0, 10)), QStringList{"InBackup=1"});
}

TEST_F(SqlScoreStoreOnAFile, TheBackupRefusesAnExistingTargetAMissingDatabaseAndPostgresql)
{
    Open()->AddAllUnlessRecent({{"Once", 1, 1000, "192.0.2.1"}}, 600);
    const QString target = dir_.filePath(QStringLiteral("copy.sqlite"));
    {
        QFile existing(target);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("keep me");
    }
    // An existing target makes BackupDatabase throw, and the target's bytes are kept.
    EXPECT_THROW(BackupDatabase(Url(Path()), target), DatabaseError);
    QFile existing(target);
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), "keep me");

    const QString missing = dir_.filePath(QStringLiteral("missing.sqlite"));
    const QString other = dir_.filePath(QStringLiteral("other.sqlite"));
    // A missing source throws and creates neither the source nor the target.
    EXPECT_THROW(BackupDatabase(Url(missing), other), DatabaseError);
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_FALSE(QFileInfo::exists(other));

    DatabaseUrl postgresql;
    postgresql.kind = DatabaseUrl::Kind::Postgresql;
    postgresql.user = "scores";
    postgresql.host = "/run/postgresql";
    postgresql.database = "scores";
    try {
        BackupDatabase(postgresql, other);
        ADD_FAILURE() << "PostgreSQL was copied";
    } catch (const DatabaseError& error) {
        // PostgreSQL is refused with a message that names pg_dump.
        EXPECT_TRUE(QString::fromStdString(error.what()).contains("pg_dump")) << error.what();
    }
    // Nothing but the database, its log and the refused target is left.
    EXPECT_FALSE(QFileInfo::exists(other));
}

} // namespace
