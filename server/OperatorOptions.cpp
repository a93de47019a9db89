/*
 * Recognizes the four operator commands, gives each one's help text, and turns the arguments after
 * the command's name into an OperatorCommand. ParseOperatorCommand reads the arguments once, in
 * order, and accepts both "--opt=value" and "--opt value". It stops at the first error, whose
 * message names the command and points to its help. It also stops at "--help", whose text comes
 * back with no command and no error. Addresses for block and unblock are read with BlockRules, and
 * those for remove --address with RemoveRules. The default database URL comes from the environment
 * only when no --database was given.
 */
#include "OperatorOptions.h"

#include "ReadableName.h"

namespace brickvault::server {

namespace {

const QStringList kCommands = {"list", "remove", "block", "unblock"};

} // namespace

bool IsOperatorCommand(const QString& name) { return kCommands.contains(name); }

NetworkRules BlockRules()
{
    // Block takes networks no narrower than an IPv6 /64, so blocks always match the /64 that the
    // server counts as one client.
    return NetworkRules{.ipv6AddressMeansItsSlash64 = true, .longestIPv6Prefix = 64, .shortestPrefix = 8};
}

NetworkRules RemoveRules()
{
    // Only the IPv6 ceiling differs from BlockRules: remove may name a single IPv6 address as
    // ADDRESS/128.
    return NetworkRules{.ipv6AddressMeansItsSlash64 = true, .longestIPv6Prefix = 128, .shortestPrefix = 8};
}

QString OperatorHelpText(const QString& command)
{
    const QString database = QStringLiteral(
        "--database URL and its default are the server's. The command works while\n"
        "servers run; every server sees its change within a second, says so in its\n"
        "log, and its page follows.\n");
    // Any command other than list, remove and block, including an unknown one, gets unblock's text
    // from the last return.
    if (command == u"list")
        return QStringLiteral(
                   "Usage: brickvault-scores list [--database URL] [--best|--latest|--blocked] [--limit N]\n"
                   "Lists stored scores with their id, score, time (UTC), the client's address and\n"
                   "the name: --best (the default) the best first, as the page ranks them;\n"
                   "--latest the newest first. --blocked lists the blocked networks instead.\n"
                   "--limit N shows at most N (default 100).\n"
                   "\n"
                   "Names are shown in double quotes, as UTF-8, with \\\\, \\\" and \\uXXXX\n"
                   "escapes for a backslash, a quote and characters a terminal would not show\n"
                   "(controls, spaces other than U+0020); remove --name takes them back so.\n")
            + database;
    if (command == u"remove")
        return QStringLiteral(
                   "Usage: brickvault-scores remove [--database URL] --id N | --name NAME\n"
                   "                                | --address ADDRESS[/PREFIX]\n"
                   "Removes the scores with that id (see list), with exactly that name (spaces\n"
                   "and case count; as list shows it, in double quotes with its escapes, or\n"
                   "plain), or from that client: an IPv4 address or network, an IPv6 address\n"
                   "(its /64, one client as the server counts them) or network, at most a /8.\n"
                   "Says how many it removed.\n")
            + database;
    if (command == u"block")
        return QStringLiteral(
                   "Usage: brickvault-scores block [--database URL] ADDRESS[/PREFIX]\n"
                   "Blocks an IPv4 address or network, or an IPv6 /64 or wider network (an\n"
                   "IPv6 address stands for its /64), at most a /8: every server answers its\n"
                   "submissions with 403 and stores nothing. 'list --blocked' shows the blocks.\n")
            + database;
    return QStringLiteral("Usage: brickvault-scores unblock [--database URL] ADDRESS[/PREFIX]\n"
                          "Ends a block made with block; the network as it was blocked.\n")
         + database;
}

ParsedOperatorCommand ParseOperatorCommand(const QString& command, const QStringList& arguments,
                                           const EnvironmentLookup& env)
{
    ParsedOperatorCommand result;
    OperatorCommand parsed;
    // Any name other than remove, block and unblock parses as list.
    parsed.kind = command == u"remove"  ? OperatorCommand::Kind::Remove
                : command == u"block"   ? OperatorCommand::Kind::Block
                : command == u"unblock" ? OperatorCommand::Kind::Unblock
                                        : OperatorCommand::Kind::List;
    // Returns result with its command left empty, so the caller sees only the message: "remove:
    // --id needs a value" followed by "Try 'brickvault-scores remove --help'.".
    auto fail = [&](const QString& message) {
        result.message = command + QStringLiteral(": ") + message + QStringLiteral("\nTry 'brickvault-scores ")
                       + command + QStringLiteral(" --help'.\n");
        result.isError = true;
        return result;
    };
    bool orderGiven = false;
    int selectors = 0;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString name = arguments[i];
        QString value;
        bool hasValue = false;
        // Only arguments that start with "--" are split, at the first '=': "--name=a=b" gives the
        // value "a=b". An address or "-h" is never split.
        const qsizetype equals = name.indexOf(u'=');
        if (name.startsWith(u"--") && equals > 0) {
            value = name.mid(equals + 1);
            name = name.left(equals);
            hasValue = true;
        }
        // Help is only reached in argument order, so "list --bogus --help" fails on --bogus first.
        // "--help=x" still shows help.
        if (name == u"--help" || name == u"-h") {
            result.message = OperatorHelpText(command);
            return result;
        }
        const bool isList = parsed.kind == OperatorCommand::Kind::List;
        const bool isRemove = parsed.kind == OperatorCommand::Kind::Remove;
        // These flags exist only for list. For the other commands they fall through to "unknown
        // option".
        if (isList && (name == u"--best" || name == u"--latest" || name == u"--blocked")) {
            if (hasValue)
                return fail(name + QStringLiteral(" takes no value"));
            if (orderGiven)
                return fail(QStringLiteral("one of --best, --latest and --blocked"));
            orderGiven = true;
            parsed.listOf = name == u"--best"     ? OperatorCommand::ListOf::Best
                          : name == u"--latest" ? OperatorCommand::ListOf::Latest
                                                : OperatorCommand::ListOf::Blocked;
            continue;
        }
        // --database is taken by every command; --limit only by list; the three selectors only by
        // remove.
        const bool takesValue = name == u"--database" || (isList && name == u"--limit")
                             || (isRemove && (name == u"--id" || name == u"--name" || name == u"--address"));
        if (!takesValue) {
            // A lone "-" is not treated as an option. For block and unblock it goes to
            // ParseNetwork like any other positional argument.
            if (name.startsWith(u'-') && name != u"-")
                return fail(QStringLiteral("unknown option: ") + name);
            if (isList || isRemove)
                return fail(QStringLiteral("unexpected argument: ") + name);
            // Block and unblock take exactly one positional address; a second one fails.
            if (parsed.network)
                return fail(QStringLiteral("one ADDRESS[/PREFIX] only"));
            QString why;
            parsed.network = ParseNetwork(arguments[i], BlockRules(), &why);
            if (!parsed.network)
                return fail(why);
            continue;
        }
        // The next argument is taken as the value even when it looks like an option: "--name --x"
        // removes the name "--x". "--name=" gives an empty value rather than reading on.
        if (!hasValue) {
            if (i + 1 >= arguments.size())
                return fail(name + QStringLiteral(" needs a value"));
            value = arguments[++i];
        }
        // --database and --limit may be repeated; the last one wins. An empty URL is refused here,
        // so an empty databaseUrl after the loop always means none was given.
        if (name == u"--database") {
            if (value.isEmpty())
                return fail(QStringLiteral("--database: empty"));
            parsed.databaseUrl = value;
        } else if (name == u"--limit") {
            bool ok = false;
            const qlonglong limit = value.toLongLong(&ok);
            // The range check comes before the cast, so the int conversion cannot overflow.
            if (!ok || limit < 1 || limit > 1000000)
                return fail(QStringLiteral("--limit: not a number from 1 to 1000000: ") + value);
            parsed.limit = int(limit);
        } else {
            // This counts every selector, so a repeated one fails too, e.g. "--id 1 --id 2".
            if (++selectors > 1)
                return fail(QStringLiteral("one of --id, --name and --address, once"));
            if (name == u"--id") {
                bool ok = false;
                const qlonglong id = value.toLongLong(&ok);
                // A leading '+' is refused outright, and 0 and negative numbers are refused as
                // well.
                if (!ok || id < 1 || value.startsWith(u'+'))
                    return fail(QStringLiteral("--id: not a score's id (a number from 1): ") + value);
                parsed.id = id;
            } else if (name == u"--name") {
                if (value.isEmpty())
                    return fail(QStringLiteral("--name: empty"));
                QString why;
                parsed.name = NameArgument(value, &why);
                if (!parsed.name)
                    return fail(QStringLiteral("--name: ") + why);
                // Checked again after decoding, because the readable form "\"\"" decodes to an
                // empty name.
                if (parsed.name->isEmpty())
                    return fail(QStringLiteral("--name: empty"));
            } else {
                QString why;
                // RemoveRules, unlike the BlockRules used for the positional address, lets an IPv6
                // address be narrower than its /64.
                parsed.network = ParseNetwork(value, RemoveRules(), &why);
                if (!parsed.network)
                    return fail(QStringLiteral("--address: ") + why);
            }
        }
    }
    if (parsed.kind == OperatorCommand::Kind::Remove && selectors == 0)
        return fail(QStringLiteral("say what to remove: --id N, --name NAME or --address ADDRESS[/PREFIX]"));
    if ((parsed.kind == OperatorCommand::Kind::Block || parsed.kind == OperatorCommand::Kind::Unblock)
        && !parsed.network)
        return fail(QStringLiteral("the ADDRESS[/PREFIX] to %1 is missing").arg(command));
    // Filled in only when no --database was given; the environment is not consulted otherwise.
    if (parsed.databaseUrl.isEmpty())
        parsed.databaseUrl = DefaultDatabaseUrl(env);
    result.command = parsed;
    return result;
}

} // namespace brickvault::server
