#pragma once
// The command lines of the operator's commands:
//   brickvault-scores list [--database URL] [--best|--latest|--blocked] [--limit N]
//   brickvault-scores remove [--database URL] --id N | --name NAME | --address ADDRESS[/PREFIX]
//   brickvault-scores block [--database URL] ADDRESS[/PREFIX]
//   brickvault-scores unblock [--database URL] ADDRESS[/PREFIX]
#include "Network.h"
#include "ServerOptions.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace brickvault::server {

struct OperatorCommand {
    enum class Kind { List, Remove, Block, Unblock };
    enum class ListOf { Best, Latest, Blocked };

    Kind kind = Kind::List;
    QString databaseUrl;        // as for the server, with the same default
    ListOf listOf = ListOf::Best;
    int limit = 100;
    // remove: exactly one of these
    std::optional<qint64> id;
    std::optional<QString> name; // as stored
    std::optional<Network> network; // remove --address, block, unblock
};

struct ParsedOperatorCommand {
    std::optional<OperatorCommand> command; // empty when the program should stop
    QString message;                        // help text or the error
    bool isError = false;
};

// Whether name is one of the commands above.
bool IsOperatorCommand(const QString& name);

// Parses the arguments after the command's name.
ParsedOperatorCommand ParseOperatorCommand(const QString& command, const QStringList& arguments,
                                           const EnvironmentLookup& env);

QString OperatorHelpText(const QString& command);

// What block and unblock take: an IPv4 network, or an IPv6 /64 or wider
// (an IPv6 address stands for its /64), at most a /8 either way.
NetworkRules BlockRules();
// What remove --address takes: the same, but an IPv6 network may also be
// narrower than a /64 (ADDRESS/128 is that one address).
NetworkRules RemoveRules();

} // namespace brickvault::server
