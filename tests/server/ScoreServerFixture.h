#pragma once
// What the tests of the real brickvault-scores program share: a database
// of either kind (an SQLite file in a temporary folder, or a database of
// its own on the PostgreSQL cluster the tests start), the program started
// on it, requests as the game sends them, the lists the server answers,
// and a connection of the test's own to the database.
//
// Everything is in an unnamed namespace: each test file gets its own copy.
#include "HttpClient.h"
#include "HttpRequestText.h"
#include "HttpUrl.h"
#include "PostgresCluster.h"
#include "ScoreRequestUrl.h"
#include "ScoresProcess.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>
#include <ostream>

using namespace brickvault::net;

namespace {

enum class Backend { Sqlite, Postgresql };

inline void PrintTo(Backend backend, std::ostream* os)
{
    *os << (backend == Backend::Sqlite ? "Sqlite" : "Postgresql");
}

inline PostgresCluster* SharedCluster(QString* error) { return SharedPostgresCluster(error); }

// The request the game sends for a name and score, byte for byte, built by
// the game's own code; through a proxy its request line carries the whole
// address.
inline QByteArray GameRequest(quint16 port, const QString& name, std::int32_t score, bool throughProxy)
{
    const QString address = ComposeScoreRequestUrl(
        QStringLiteral("http://127.0.0.1:%1/php/score.php/").arg(port), name, score);
    const HttpUrl url = ParseHttpUrl(address);
    const QString referer = QStringLiteral("Harbrook Highscore submit");
    return throughProxy ? ProxyRequestText(address, url, referer) : DirectRequestText(url, referer);
}

inline QByteArray Query(const char* name, const char* score)
{
    return QByteArray("/php/score.php/?action=add&game=Brickvault&name=") + name + "&score=" + score;
}

struct Row {
    QString name;
    int score;
    bool operator==(const Row&) const = default;
};

inline void PrintTo(const Row& row, std::ostream* os) { *os << row.name.toStdString() << '=' << row.score; }

inline QList<Row> ListOf(const QJsonObject& document, const char* key)
{
    QList<Row> rows;
    for (const QJsonValue& value : document.value(QLatin1String(key)).toArray())
        rows.append({value[QLatin1String("name")].toString(), value[QLatin1String("score")].toInt()});
    return rows;
}

// A connection of the test's own to the database a server uses, to lock or
// change its table behind the server's back.
class SideConnection {
public:
    SideConnection(Backend backend, const QString& target, const QString& socketDir)
        : name_(QUuid::createUuid().toString())
    {
        db_ = QSqlDatabase::addDatabase(backend == Backend::Sqlite ? "QSQLITE" : "QPSQL", name_);
        db_.setDatabaseName(target);
        if (backend == Backend::Postgresql) {
            db_.setHostName(socketDir);
            db_.setUserName(QLatin1String(PostgresCluster::kRole));
        }
        opened_ = db_.open();
    }
    ~SideConnection()
    {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }
    bool opened() const { return opened_; }
    // Runs sql; its error text, empty when it worked.
    QString Run(const QString& sql)
    {
        QSqlQuery query(db_);
        return query.exec(sql) ? QString() : query.lastError().text();
    }
    // The first column of the first row sql gives, as text; its error text
    // when it fails.
    QString Value(const QString& sql)
    {
        QSqlQuery query(db_);
        if (!query.exec(sql))
            return query.lastError().text();
        return query.next() ? query.value(0).toString() : QString();
    }

private:
    QString name_;
    QSqlDatabase db_;
    bool opened_ = false;
};

// The body of the answer on a socket the request was written to.
inline QByteArray AnswerOn(QTcpSocket& socket, int deadlineMs = 15000)
{
    QByteArray bytes;
    const QDeadlineTimer deadline(deadlineMs);
    while (!deadline.hasExpired() && socket.state() == QAbstractSocket::ConnectedState) {
        socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
        bytes += socket.readAll();
    }
    bytes += socket.readAll();
    const qsizetype split = bytes.indexOf("\r\n\r\n");
    return split < 0 ? QByteArray() : bytes.mid(split + 4);
}

class ScoreServer : public testing::TestWithParam<Backend> {
protected:
    // A fresh, empty database of this test's kind.
    QString NewDatabase()
    {
        if (GetParam() == Backend::Sqlite) {
            sideTarget_ = dir_.filePath(QStringLiteral("db/scores.sqlite"));
            return QStringLiteral("sqlite:") + sideTarget_;
        }
        QString error;
        PostgresCluster* cluster = SharedCluster(&error);
        if (!cluster) {
            ADD_FAILURE() << "PostgreSQL did not start: " << error.toStdString();
            return QString();
        }
        sideTarget_ = QStringLiteral("scores_%1").arg(NextDatabaseNumber());
        socketDir_ = cluster->socketDir();
        const QString url = cluster->CreateDatabase(sideTarget_);
        if (url.isEmpty())
            ADD_FAILURE() << cluster->error().toStdString();
        return url;
    }

    bool StartServer(ScoresProcess& server, QStringList arguments, const QString& database)
    {
        arguments << "--database" << database;
        const bool started = server.Start(arguments);
        if (!started)
            ADD_FAILURE() << "server did not start: " << server.log().toStdString();
        return started;
    }

    QJsonObject Lists(quint16 port)
    {
        const RawAnswer answer = Get(port, "/scores.json");
        EXPECT_EQ(answer.status, 200);
        EXPECT_TRUE(answer.head.contains("Content-Type: application/json"));
        return QJsonDocument::fromJson(answer.body).object();
    }

    // The lists once all time holds `entries` rows: the server reads them
    // anew at most once a second, so a stored score shows within about a
    // second. As they are at the deadline when that does not happen.
    QJsonObject ListsWith(quint16 port, qsizetype entries)
    {
        QJsonObject lists;
        for (QDeadlineTimer deadline(10000); !deadline.hasExpired(); QTest::qWait(50)) {
            lists = Lists(port);
            if (lists.value("allTime").toArray().size() == entries)
                break;
        }
        return lists;
    }

    // A connection of the test's own to the last NewDatabase().
    std::unique_ptr<SideConnection> Side()
    {
        auto side = std::make_unique<SideConnection>(GetParam(), sideTarget_, socketDir_);
        EXPECT_TRUE(side->opened());
        return side;
    }

    QTemporaryDir dir_;
    QString sideTarget_; // the SQLite file or the PostgreSQL database's name
    QString socketDir_;
};

// The health check's status as soon as it is the one wanted, or as it is
// at the deadline: the server writes to find out at most once a second.
inline int HealthBecomes(quint16 port, int want, int deadlineMs = 10000)
{
    int status = 0;
    for (QDeadlineTimer deadline(deadlineMs); !deadline.hasExpired(); QTest::qWait(50)) {
        status = Get(port, "/healthz").status;
        if (status == want)
            break;
    }
    return status;
}

// Runs brickvault-scores with arguments to its end; its exit code, or -1.
inline int RunToEnd(const QStringList& arguments, QByteArray* errors)
{
    QProcess process;
    process.start(QStringLiteral(BRICKVAULT_SCORES_EXE), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    *errors = process.readAllStandardError();
    return process.exitCode();
}

} // namespace
