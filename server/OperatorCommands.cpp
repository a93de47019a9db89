/*
 * Runs one command of the scores tool: parses it, opens the database its URL names, carries out
 * the list, remove, block or unblock through ScoreAdmin and writes the outcome to out as text
 * lines. It returns 2 for a bad command line or database URL and 1 when a DatabaseError is thrown.
 * It returns 0 on success, or when parsing yields only a message that is not an error.
 */
#include "OperatorCommands.h"

#include "DatabaseUrl.h"
#include "OperatorOptions.h"
#include "ReadableName.h"
#include "ScoreAdmin.h"

namespace brickvault::server {

namespace {

QByteArray Line(const QString& text) { return text.toUtf8() + '\n'; }

// A negative field width left-aligns and a positive one right-aligns, so id and score line up on
// the right and time and address on the left.
void PrintScores(const QList<ListedScore>& scores, const TextSink& out)
{
    // The name last: it is the one column of any width.
    out(Line(QStringLiteral("%1  %2  %3  %4  %5")
                 .arg(QStringLiteral("id"), 10)
                 .arg(QStringLiteral("score"), 10)
                 .arg(QStringLiteral("time (UTC)"), -19)
                 .arg(QStringLiteral("address"), -39)
                 .arg(QStringLiteral("name"))));
    for (const ListedScore& score : scores)
        out(Line(QStringLiteral("%1  %2  %3  %4  %5")
                     .arg(score.id, 10)
                     .arg(score.score, 10)
                     .arg(UtcTime(score.submittedAt), -19)
                     .arg(score.address, -39)
                     .arg(ReadableName(score.name))));
}

void PrintBlocked(const QList<BlockedNetwork>& blocked, const TextSink& out)
{
    out(Line(QStringLiteral("%1  %2").arg(QStringLiteral("network"), -43).arg(QStringLiteral("blocked since (UTC)"))));
    for (const BlockedNetwork& network : blocked)
        out(Line(QStringLiteral("%1  %2").arg(network.network, -43).arg(UtcTime(network.blockedAt))));
}

} // namespace

int RunOperatorCommand(const QString& command, const QStringList& arguments, const EnvironmentLookup& env,
                       const TextSink& out, const TextSink& err)
{
    const ParsedOperatorCommand parsed = ParseOperatorCommand(command, arguments, env);
    // With no command, parsing ended in just a message: an error goes to err with status 2,
    // anything else to out with status 0.
    if (!parsed.command) {
        if (parsed.isError) {
            err("brickvault-scores: " + parsed.message.toUtf8());
            return 2;
        }
        out(parsed.message.toUtf8());
        return 0;
    }
    const OperatorCommand& c = *parsed.command;
    QString error;
    // The URL is checked before any database work, so a malformed --database ends with status 2
    // and never reaches the catch.
    const auto url = ParseDatabaseUrl(c.databaseUrl, &error);
    if (!url) {
        err(Line(QStringLiteral("brickvault-scores: %1: --database: %2").arg(command, error)));
        return 2;
    }
    // Only a DatabaseError is caught here, from Open through the command; it gives status 1.
    try {
        ScoreAdmin admin(*url);
        admin.Open();
        switch (c.kind) {
        case OperatorCommand::Kind::List:
            if (c.listOf == OperatorCommand::ListOf::Blocked)
                PrintBlocked(admin.Blocked(), out);
            else
                PrintScores(c.listOf == OperatorCommand::ListOf::Best ? admin.Best(c.limit) : admin.Latest(c.limit),
                            out);
            break;
        case OperatorCommand::Kind::Remove: {
            // The chain takes id first, then name, and otherwise dereferences network, so a Remove
            // with neither id nor name must carry a network.
            const std::int64_t removed = c.id     ? admin.RemoveId(*c.id)
                                       : c.name   ? admin.RemoveName(*c.name)
                                                  : admin.RemoveNetwork(*c.network);
            const QString which = c.id     ? QStringLiteral("with id %1").arg(*c.id)
                                : c.name   ? QStringLiteral("with the name %1").arg(ReadableName(*c.name))
                                           : QStringLiteral("from %1").arg(c.network->Text());
            out(Line(QStringLiteral("removed %1 score%2 %3").arg(removed).arg(removed == 1 ? "" : "s", which)));
            break;
        }
        case OperatorCommand::Kind::Block:
            // A false result from Block is reported as already blocked, still with status 0.
            out(Line(admin.Block(*c.network) ? QStringLiteral("blocked %1").arg(c.network->Text())
                                              : QStringLiteral("%1 was blocked already").arg(c.network->Text())));
            break;
        case OperatorCommand::Kind::Unblock:
            if (admin.Unblock(*c.network)) {
                out(Line(QStringLiteral("unblocked %1").arg(c.network->Text())));
            } else {
                const QStringList holding = admin.BlocksHolding(*c.network);
                out(Line(QStringLiteral("%1 was not blocked%2")
                             .arg(c.network->Text(),
                                  holding.isEmpty() ? QString()
                                                    : QStringLiteral("; it lies in the block of %1, which stays")
                                                          .arg(holding.join(QStringLiteral(", "))))));
            }
            break;
        }
        return 0;
    } catch (const DatabaseError& failure) {
        err(Line(QStringLiteral("brickvault-scores: %1: %2").arg(command, QString::fromStdString(failure.what()))));
        return 1;
    }
}

} // namespace brickvault::server
