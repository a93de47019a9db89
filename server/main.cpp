// brickvault-scores: takes the scores the game submits and shows the online
// high-score list. See README.md beside this file.
#include "BackupOptions.h"
#include "DatabaseBackup.h"
#include "DatabaseUrl.h"
#include "DatabaseWorker.h"
#include "HttpServer.h"
#include "Metrics.h"
#include "OperatorCommands.h"
#include "OperatorOptions.h"
#include "ScoreService.h"
#include "ServerOptions.h"
#include "SqlScoreStore.h"
#include "StopSignals.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>

namespace brickvault::server {
namespace {

void WriteError(const QByteArray& text)
{
    // Writes the bytes unchanged and flushes at once, so each line appears whole and in order
    // among the access log lines, which also go to stderr.
    std::fwrite(text.constData(), 1, std::size_t(text.size()), stderr);
    std::fflush(stderr);
}

// Every diagnostic is one line that starts with the program's name.
void Say(const QString& text) { WriteError("brickvault-scores: " + text.toUtf8() + '\n'); }

QString ListenText(const QHostAddress& address, quint16 port)
{
    // Qt writes its address of both families as "0.0.0.0"; it is "[::]".
    const QString host = address.protocol() == QAbstractSocket::AnyIPProtocol ? QStringLiteral("[::]")
                       : address.protocol() == QAbstractSocket::IPv6Protocol
                           ? QStringLiteral("[%1]").arg(address.toString())
                           : address.toString();
    return QStringLiteral("http://%1:%2/").arg(host).arg(port);
}

// `brickvault-scores backup ...`; the exit status.
int RunBackup(const QStringList& arguments)
{
    // The environment is read through the lambda. Without options, the result is either an error
    // (status 2) or a message for stdout (status 0).
    const ParsedBackup parsed =
        ParseBackupOptions(arguments, [](const char* name) { return qEnvironmentVariable(name); });
    if (!parsed.options) {
        if (parsed.isError) {
            WriteError("brickvault-scores: " + parsed.message.toUtf8());
            return 2;
        }
        std::fputs(parsed.message.toUtf8().constData(), stdout);
        return 0;
    }
    QString error;
    const auto url = ParseDatabaseUrl(parsed.options->databaseUrl, &error);
    if (!url) {
        Say(QStringLiteral("--database: ") + error);
        return 2;
    }
    // A PostgreSQL database is not copied; only the advice is printed, with status 2.
    if (url->kind == DatabaseUrl::Kind::Postgresql) {
        Say(QStringLiteral("backup: ") + PostgresqlBackupAdvice(*url, parsed.options->target).trimmed());
        return 2;
    }
    // Usage problems end with status 2, a failed copy with status 1.
    try {
        const qint64 scores = BackupDatabase(*url, parsed.options->target);
        Say(QStringLiteral("backup: %1 scores copied from %2 to %3")
                .arg(scores)
                .arg(DescribeDatabase(*url), parsed.options->target));
        return 0;
    } catch (const DatabaseError& failure) {
        Say(QStringLiteral("backup: ") + QString::fromStdString(failure.what()));
        return 1;
    }
}

} // namespace
} // namespace brickvault::server

int main(int argc, char** argv)
{
    using namespace brickvault::server;
    QCoreApplication app(argc, argv);
    const auto environment = [](const char* name) { return qEnvironmentVariable(name); };
    // Subcommands are checked before the server's options, so "backup" and the operator's commands
    // never reach ParseServerOptions.
    if (app.arguments().value(1) == u"backup")
        return RunBackup(app.arguments().mid(2));
    if (IsOperatorCommand(app.arguments().value(1)))
        return RunOperatorCommand(
            app.arguments().value(1), app.arguments().mid(2), environment,
            [](const QByteArray& text) {
                std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
                std::fflush(stdout);
            },
            WriteError);
    const ParsedOptions parsed = ParseServerOptions(app.arguments().mid(1), environment);
    if (!parsed.options) {
        if (parsed.isError) {
            WriteError("brickvault-scores: " + parsed.message.toUtf8());
            return 2;
        }
        std::fputs(parsed.message.toUtf8().constData(), stdout);
        return 0;
    }
    const ServerOptions& options = *parsed.options;

    QString error;
    const auto databaseUrl = ParseDatabaseUrl(options.databaseUrl, &error);
    if (!databaseUrl) {
        Say(QStringLiteral("--database: ") + error);
        return 2;
    }
    // The database lives on a thread of its own; the event loop below only
    // hands it submissions and takes its answers.
    Metrics metrics;
    QString durability; // written on the worker's thread before Start() returns
    DatabaseWorkerLimits workerLimits;
    workerLimits.maxPerMinute = options.rateLimitPerMinute;
    // The factory runs on the worker's thread: it opens the store and migrates it there, and
    // records its durability setting.
    DatabaseWorker worker(
        [url = *databaseUrl, &durability]() -> std::unique_ptr<ScoreStore> {
            auto store = std::make_unique<SqlScoreStore>(url);
            store->Open();
            durability = store->Durability();
            return store;
        },
        workerLimits, [] { return QDateTime::currentMSecsSinceEpoch(); });
    // Each batch's size, duration and whether it committed go to the metrics.
    worker.SetBatchObserver(
        [&metrics](int size, double seconds, bool committed) { metrics.CountBatch(size, seconds, committed); });
    worker.SetNotice(Say);
    // A store that cannot be opened ends the program with status 1, before anything listens.
    try {
        worker.Start();
    } catch (const DatabaseError& failure) {
        Say(QStringLiteral("database: ") + QString::fromStdString(failure.what()));
        return 1;
    }

    // Installed only once the database is up; the handlers live until main returns.
    StopSignals stopSignals;
    ScoreService service(worker, options.rateLimitPerMinute,
                         [] { return QDateTime::currentMSecsSinceEpoch(); });
    service.SetMaxScore(options.maxScore);
    // Every finished request is written to stderr as an access log line and counted in the
    // metrics.
    HttpServer server(
        HttpServerLimits{.maxConnections = options.maxConnections,
                         .requestTimeoutMs = options.requestTimeoutMs,
                         .maxHeadBytes = options.maxHeadBytes,
                         .maxConnectionsPerClient = options.maxConnectionsPerClient},
        [&service](const HttpRequest& request, const QString& client, const HttpServer::Reply& reply) {
            service.Handle(request, client, reply);
        },
        [&metrics](const AccessEntry& entry) {
            WriteError(AccessLogLine(entry, QDateTime::currentDateTimeUtc()));
            metrics.Count(entry);
        });
    server.SetTrustedProxies(options.trustedProxies);
    server.SetNoticeSink(Say);
    // The counters are for the operator: this machine, the proxies in
    // front of the server, and the networks named for them.
    service.SetMetrics(
        &metrics,
        [&] {
            // Read afresh each time the lambda is called, from the worker's queue, the server's
            // connections and the worker's health and blocked list.
            return MetricsGauges{.queueDepth = worker.waiting(),
                                 .queueCapacity = worker.capacity(),
                                 .openConnections = server.openConnections(),
                                 .idleConnections = server.idleConnections(),
                                 .maxConnections = options.maxConnections,
                                 .databaseHealthy = worker.LastKnownHealthy(),
                                 .blockedNetworks = int(worker.blocked().size())};
        },
        [&options](const QHostAddress& client) {
            // Metrics are shown only to loopback, to trusted proxies and to the networks in
            // metricsFrom.
            return client.isLoopback() || options.trustedProxies.Contains(client)
                || options.metricsFrom.Contains(client);
        });
    if (!server.Listen(options.listenAddress, options.listenPort)) {
        Say(QStringLiteral("cannot listen on %1: %2")
                .arg(ListenText(options.listenAddress, options.listenPort), server.errorString()));
        return 1;
    }
    // durability is read here, only after Start() returned without throwing.
    Say(QStringLiteral("database %1 (%2)").arg(DescribeDatabase(*databaseUrl), durability));
    // This prints the address the server reports, not the configured option.
    Say(QStringLiteral("listening on ") + ListenText(server.address(), server.port()));

    const int status = app.exec();
    // The server closes first, so no new submissions reach the worker while it stops.
    server.Close();
    worker.Stop();
    Say(QStringLiteral("stopped"));
    return status;
}
