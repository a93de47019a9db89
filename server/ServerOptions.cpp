/*
 * Turns the score server's command line into a ServerOptions value, or into the help text, the
 * version or an error message. ParseServerOptions walks the arguments once, accepting both '--name
 * value' and '--name=value'. It hands each value to a range check, to ParseListenAddress, to the
 * trusted-proxy set or to ParseNetwork. An error, --help or --version ends the walk at once and
 * leaves the options empty. The environment is read, through the injected lookup and
 * DefaultDatabaseUrl, only when no --database was given.
 */
#include "ServerOptions.h"

#include "BuildVersion.h"

#include <QDir>

namespace brickvault::server {

namespace {

// Accepts text only when it converts to an integer within [min, max], both ends included. out is
// written only on success, so a failed parse leaves the option's default untouched.
bool ParsePositive(const QString& text, int min, int max, int& out)
{
    bool ok = false;
    // Converted as a 64-bit value first, so text beyond the int range, such as 99999999999, fails
    // the range test instead of wrapping.
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < min || value > max)
        return false;
    out = int(value);
    return true;
}

} // namespace

QString ServerHelpText()
{
    return QStringLiteral(
        "Usage: brickvault-scores [OPTIONS]\n"
        "       brickvault-scores backup [--database URL] FILE\n"
        "       brickvault-scores list [--database URL] [--best|--latest|--blocked] [--limit N]\n"
        "       brickvault-scores remove [--database URL] --id N | --name NAME | --address ADDRESS[/PREFIX]\n"
        "       brickvault-scores block [--database URL] ADDRESS[/PREFIX]\n"
        "       brickvault-scores unblock [--database URL] ADDRESS[/PREFIX]\n"
        "The score server of Brickvault: takes the scores the game submits and\n"
        "shows the online high-score list.\n"
        "\n"
        "  --listen ADDRESS:PORT    where to take connections (default 127.0.0.1:8080;\n"
        "                           [::]:8080 for every interface, IPv4 and IPv6;\n"
        "                           0.0.0.0:8080 for every IPv4 interface)\n"
        "  --database URL           sqlite:PATH, or postgresql://USER@HOST[:PORT]/DB\n"
        "                           (HOST may be a socket folder written as %2Fpath,\n"
        "                           or given as ?host=/path). Default: sqlite: in\n"
        "                           $STATE_DIRECTORY, else in\n"
        "                           $XDG_DATA_HOME/brickvault-scores/scores.sqlite\n"
        "  --max-connections N      open connections at once (default 256); when all\n"
        "                           are taken, the one idle longest makes room\n"
        "  --max-connections-per-client N\n"
        "                           of those, from one address or IPv6 /64\n"
        "                           (default 8; trusted proxies are not bound)\n"
        "  --rate-limit N           submissions per minute from one address or\n"
        "                           IPv6 /64 (default 30), counted together by\n"
        "                           every server sharing the database\n"
        "  --request-timeout-ms MS  time a connection may take from its opening to\n"
        "                           the end of the answer (default 10000)\n"
        "  --trusted-proxy ADDRESS[/PREFIX]\n"
        "                           a reverse proxy whose X-Forwarded-For names the\n"
        "                           client; may be given several times; a network\n"
        "                           may be at most a /8\n"
        "  --max-score N            refuse scores above N with 400 (default: none)\n"
        "  --metrics-from ADDRESS[/PREFIX]\n"
        "                           a network that may read /metrics besides the\n"
        "                           loopback and the trusted proxies; may be given\n"
        "                           several times\n"
        "  --help                   show this text\n"
        "  --version                show the version\n"
        "\n"
        "Each request is logged as one line on standard error, in the Common Log\n"
        "Format followed by its outcome (stored, duplicate, rate-limited, blocked,\n"
        "...), via=PROXY when it came through one, and name=\"...\" for a\n"
        "submission. SIGTERM or SIGINT stops the server.\n"
        "\n"
        "list, remove, block and unblock are the operator's commands; they work on\n"
        "the database while servers run, and every server sees their changes\n"
        "within a second. 'brickvault-scores COMMAND --help' tells more.\n"
        "\n"
        "backup FILE copies the SQLite database into the new file FILE, safely\n"
        "while servers run (for PostgreSQL, use pg_dump). To restore a copy: stop\n"
        "every server, put the copy in place of the database file, remove the\n"
        "-wal and -shm files beside it, start again.\n");
}

bool ParseListenAddress(const QString& text, QHostAddress& address, quint16& port)
{
    // Splits at the last colon, so '[::1]:8080' gives host '[::1]' and port '8080', and ':8080'
    // gives an empty host.
    const qsizetype colon = text.lastIndexOf(u':');
    if (colon < 0)
        return false;
    QString host = text.left(colon);
    const QString portText = text.mid(colon + 1);
    int portValue = 0;
    if (portText.isEmpty() || !ParsePositive(portText, 0, 65535, portValue))
        return false;
    // The number parse alone lets '-0' through as 0, so every port character must also be a digit.
    for (QChar c : portText)
        if (!c.isDigit())
            return false;
    // '[::1]' loses its brackets; a bare '::1:8080' splits into host '::1', whose colon marks it
    // as unbracketed IPv6.
    if (host.startsWith(u'[') && host.endsWith(u']'))
        host = host.mid(1, host.size() - 2);
    else if (host.contains(u':'))
        return false; // an IPv6 address needs its brackets
    QHostAddress parsed;
    // An empty host means both families, and 'localhost' maps to QHostAddress::LocalHost, the IPv4
    // loopback. Other names are not resolved by setAddress, so 'example.org:80' fails.
    if (host.isEmpty())
        parsed = QHostAddress(QHostAddress::Any);
    else if (host == u"localhost")
        parsed = QHostAddress(QHostAddress::LocalHost);
    else if (!parsed.setAddress(host))
        return false;
    // Qt listens on the IPv6 address "::" for IPv6 only (it sets
    // IPV6_V6ONLY); its Any takes both families, as "every interface" means.
    if (parsed.protocol() == QAbstractSocket::IPv6Protocol && parsed.toString() == u"::")
        parsed = QHostAddress(QHostAddress::Any);
    // The outputs are assigned only once everything has parsed, so a failure leaves address and
    // port as they were.
    address = parsed;
    port = quint16(portValue);
    return true;
}

QString DefaultDatabaseUrl(const EnvironmentLookup& env)
{
    const QString state = env("STATE_DIRECTORY");
    if (!state.isEmpty())
        return QStringLiteral("sqlite:") + state.section(u':', 0, 0) + QStringLiteral("/scores.sqlite");
    QString data = env("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is treated like an unset one. Then HOME=/home/u gives
    // 'sqlite:/home/u/.local/share/brickvault-scores/scores.sqlite', and an empty HOME falls back
    // to QDir::homePath().
    if (data.isEmpty() || !QDir::isAbsolutePath(data)) {
        const QString home = env("HOME");
        data = (home.isEmpty() ? QDir::homePath() : home) + QStringLiteral("/.local/share");
    }
    return QStringLiteral("sqlite:") + data + QStringLiteral("/brickvault-scores/scores.sqlite");
}

// For an option given twice, the last value wins, except --trusted-proxy and --metrics-from, which
// add to their sets.
ParsedOptions ParseServerOptions(const QStringList& arguments, const EnvironmentLookup& env)
{
    ParsedOptions result;
    ServerOptions options;
    // Gives back a copy of result carrying the message and the hint; its options stay empty, which
    // tells the caller to stop.
    auto fail = [&](const QString& message) {
        result.message = message + QStringLiteral("\nTry 'brickvault-scores --help'.\n");
        result.isError = true;
        return result;
    };

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString name = arguments[i];
        QString value;
        bool hasValue = false;
        const qsizetype equals = name.indexOf(u'=');
        // Only '--name=value' is split, at the first '=', so '--database=sqlite:a=b' keeps
        // 'sqlite:a=b' whole; '-h' is never split.
        if (name.startsWith(u"--") && equals > 0) {
            value = name.mid(equals + 1);
            name = name.left(equals);
            hasValue = true;
        }
        // Help and version end the walk at once with isError false and no options, discarding
        // options already read and leaving later, possibly invalid, arguments unchecked.
        if (name == u"--help" || name == u"-h") {
            result.message = ServerHelpText();
            return result;
        }
        if (name == u"--version") {
            result.message = QStringLiteral("brickvault-scores " BRICKVAULT_VERSION "\n");
            return result;
        }
        static const QStringList kWithValue = {"--listen", "--database", "--max-connections",
                                               "--max-connections-per-client", "--rate-limit",
                                               "--request-timeout-ms", "--trusted-proxy", "--max-score",
                                               "--metrics-from"};
        // Anything else, including a stray positional argument, counts as an unknown option.
        if (!kWithValue.contains(name))
            return fail(QStringLiteral("unknown option: ") + name);
        if (!hasValue) {
            if (i + 1 >= arguments.size())
                return fail(name + QStringLiteral(" needs a value"));
            // The next argument becomes the value whatever it looks like, so '--database --listen'
            // uses '--listen' as the database URL.
            value = arguments[++i];
        }
        if (name == u"--listen") {
            if (!ParseListenAddress(value, options.listenAddress, options.listenPort))
                return fail(QStringLiteral("--listen: not ADDRESS:PORT: ") + value);
        } else if (name == u"--database") {
            // An empty URL is refused here, so an empty databaseUrl after the loop can only mean
            // the option was absent.
            if (value.isEmpty())
                return fail(QStringLiteral("--database: empty"));
            options.databaseUrl = value;
        } else if (name == u"--max-connections") {
            if (!ParsePositive(value, 1, 100000, options.maxConnections))
                return fail(QStringLiteral("--max-connections: not a number from 1 to 100000: ") + value);
        } else if (name == u"--max-connections-per-client") {
            if (!ParsePositive(value, 1, 100000, options.maxConnectionsPerClient))
                return fail(QStringLiteral("--max-connections-per-client: not a number from 1 to 100000: ") + value);
        } else if (name == u"--trusted-proxy") {
            QString why;
            if (!options.trustedProxies.Add(value, &why))
                return fail(QStringLiteral("--trusted-proxy %1: %2").arg(value, why));
        } else if (name == u"--rate-limit") {
            if (!ParsePositive(value, 1, 100000000, options.rateLimitPerMinute))
                return fail(QStringLiteral("--rate-limit: not a number from 1 to 100000000: ") + value);
        } else if (name == u"--max-score") {
            int maxScore = 0;
            // Zero is allowed, and the value enters the optional only on success, so leaving out
            // --max-score keeps it empty.
            if (!ParsePositive(value, 0, 2147483647, maxScore))
                return fail(QStringLiteral("--max-score: not a number from 0 to 2147483647: ") + value);
            options.maxScore = maxScore;
        } else if (name == u"--metrics-from") {
            QString why;
            // A parse failure reports ParseNetwork's own reason after the option name.
            const auto network = ParseNetwork(value, NetworkRules{.ipv6AddressMeansItsSlash64 = false}, &why);
            if (!network)
                return fail(QStringLiteral("--metrics-from: ") + why);
            options.metricsFrom.Add(*network);
        } else if (name == u"--request-timeout-ms") {
            if (!ParsePositive(value, 1, 3600000, options.requestTimeoutMs))
                return fail(QStringLiteral("--request-timeout-ms: not a number from 1 to 3600000: ") + value);
        }
    }
    // The environment is consulted only here, after every argument has passed.
    if (options.databaseUrl.isEmpty())
        options.databaseUrl = DefaultDatabaseUrl(env);
    result.options = options;
    return result;
}

} // namespace brickvault::server
