// The parts of the operator's commands one by one: networks as the
// operator writes them, names as the list and the log show them and as
// remove --name takes them back, and the command lines.
#include "Network.h"
#include "OperatorOptions.h"
#include "ReadableName.h"

#include <gtest/gtest.h>

using namespace brickvault::server;

namespace {

// The loop compares Text() with normalised, and a refused parse yields an empty QString there, so
// an empty normalised value lines up with a refusal.
struct NetworkCase {
    const char* text;
    const char* normalised; // empty: refused
};

TEST(Network, BlockTakesIPv4AndIPv6Slash64OrWiderAndWritesEachNetworkOneWay)
{
    for (const NetworkCase& c : {
             NetworkCase{"203.0.113.7", "203.0.113.7/32"},
             NetworkCase{"203.0.113.7/24", "203.0.113.0/24"},
             NetworkCase{"10.0.0.0/8", "10.0.0.0/8"},
             NetworkCase{"2001:db8:1:2::7", "2001:db8:1:2::/64"}, // an IPv6 address stands for its /64
             NetworkCase{"2001:DB8:1:2:a:b:c:d/48", "2001:db8:1::/48"},
             NetworkCase{"::ffff:192.0.2.7", "192.0.2.7/32"},   // mapped: the IPv4 client
             NetworkCase{"::ffff:192.0.2.0/120", "192.0.2.0/24"},
             NetworkCase{"2001:db8:1:2::7/80", ""},              // narrower than the /64 a client has
             NetworkCase{"10.0.0.0/7", ""},                      // wider than a /8
             NetworkCase{"0.0.0.0/0", ""},
             NetworkCase{"::/0", ""},
             NetworkCase{"203.0.113.7/33", ""},
             NetworkCase{"203.0.113.07", ""},                    // octal to some readers
             NetworkCase{"203.0.113", ""},
             NetworkCase{"example.org", ""},
             NetworkCase{"fe80::1%eth0", ""},
             NetworkCase{"203.0.113.7/", ""},
             NetworkCase{"203.0.113.7/+8", ""},
             NetworkCase{"", ""},
         }) {
        // Declared inside the loop so a reason left by one case cannot carry into the next.
        QString why;
        const auto network = ParseNetwork(QString::fromLatin1(c.text), BlockRules(), &why);
        EXPECT_EQ(network ? network->Text() : QString(), QLatin1String(c.normalised)) << c.text;
        // A reason must be given for every refusal and none for a success.
        EXPECT_EQ(why.isEmpty(), network.has_value()) << c.text;
    }
}

// Unlike BlockRules, RemoveRules accepts an IPv6 /128, so a single address can be named.
TEST(Network, RemoveTakesNarrowerIPv6NetworksAndContainsWhatItShould)
{
    QString why;
    const auto one = ParseNetwork("2001:db8:1:2::7/128", RemoveRules(), &why);
    ASSERT_TRUE(one) << why.toStdString();
    EXPECT_TRUE(one->Contains(QHostAddress("2001:db8:1:2::7")));
    EXPECT_FALSE(one->Contains(QHostAddress("2001:db8:1:2::8")));
    // A bare IPv6 address still stands for its /64 under RemoveRules, so it covers
    // 2001:db8:1:2:ffff::1 but not the next /64, 2001:db8:1:3::.
    const auto slash64 = ParseNetwork("2001:db8:1:2::7", RemoveRules(), &why);
    ASSERT_TRUE(slash64);
    EXPECT_TRUE(slash64->Contains(QHostAddress("2001:db8:1:2:ffff::1")));
    EXPECT_FALSE(slash64->Contains(QHostAddress("2001:db8:1:3::1")));
    const auto v4 = ParseNetwork("198.51.100.0/25", RemoveRules(), &why);
    ASSERT_TRUE(v4);
    EXPECT_TRUE(v4->Contains(QHostAddress("198.51.100.127")));
    EXPECT_TRUE(v4->Contains(QHostAddress("::ffff:198.51.100.1")));
    // A /25 spans .0 to .127, so .128 is the first address outside.
    EXPECT_FALSE(v4->Contains(QHostAddress("198.51.100.128")));
    NetworkSet set;
    set.Add(*v4);
    set.Add(*slash64);
    EXPECT_TRUE(set.Contains(QHostAddress("2001:db8:1:2::99")));
    EXPECT_FALSE(set.Contains(QHostAddress("192.0.2.1")));
}

// A name paired with the exact bytes ReadableName should give for it.
struct NameCase {
    QString name;
    const char* shown; // as UTF-8
};

TEST(ReadableName, ShowsNamesInQuotesWithEscapesOnlyWhereATerminalWouldHideSomething)
{
    for (const NameCase& c : {
             NameCase{QStringLiteral("Top Player"), "\"Top Player\""},
             NameCase{QStringLiteral("Ann "), "\"Ann \""},
             NameCase{QStringLiteral("J\u00F6rg \u20AC"), "\"J\xC3\xB6rg \xE2\x82\xAC\""},
             NameCase{QStringLiteral("a\"b\\c"), "\"a\\\"b\\\\c\""},
             NameCase{QStringLiteral("Ann\u00A0"), "\"Ann\\u00a0\""},  // a no-break space
             NameCase{QStringLiteral("An\u00ADn"), "\"An\\u00adn\""},  // a soft hyphen
             NameCase{QStringLiteral("x\u0001y\u007F\u0085"), "\"x\\u0001y\\u007f\\u0085\""},
             NameCase{QStringLiteral("\u202Eevil"), "\"\\u202eevil\""}, // turns text around
             NameCase{QString::fromUcs4(U"\U000E0041", 1), "\"\\U000e0041\""},
             NameCase{QStringLiteral("%1 \\u0041"), "\"%1 \\\\u0041\""},
         }) {
        const QString shown = ReadableName(c.name);
        EXPECT_EQ(shown.toUtf8(), QByteArray(c.shown)) << c.shown;
        // What is shown reads back as the name, through remove --name too.
        EXPECT_EQ(ParseReadableName(shown), c.name) << c.shown;
        // Fresh for each case, as in the network test.
        QString why;
        EXPECT_EQ(NameArgument(shown, &why), c.name) << c.shown;
    }
}

// Without a leading double quote the text is taken untouched, even a trailing space or an
// escape-like sequence. Quoted text is decoded and also accepts \x41, which ReadableName does not
// write.
TEST(ReadableName, TakesAPlainNameAsItIsAndRefusesABrokenQuotedOne)
{
    QString why;
    EXPECT_EQ(NameArgument(QStringLiteral("Ann "), &why), QStringLiteral("Ann "));
    EXPECT_EQ(NameArgument(QStringLiteral("a\\u0041"), &why), QStringLiteral("a\\u0041")); // no quotes: as it is
    EXPECT_EQ(NameArgument(QStringLiteral("\"\\x41\""), &why), QStringLiteral("A"));
    for (const char* broken : {"\"", "\"abc", "\"a\"b\"", "\"a\\\"", "\"\\u12\"", "\"\\q\"", "\"\\ud800\"",
                               "\"\\U00110000\"", "\"\\u00g1\""}) {
        // Cleared so the check below sees only this case's reason.
        why.clear();
        EXPECT_FALSE(NameArgument(QString::fromLatin1(broken), &why)) << broken;
        EXPECT_FALSE(why.isEmpty()) << broken;
    }
}

// says is a fragment looked for inside the message, not the whole message.
struct ArgumentCase {
    const char* command;
    QStringList arguments;
    const char* says; // in the error; empty: taken
};

// Every variable reads as empty here, yet the taken cases without --database are still taken.
// Notable refusals include a sign on an id (+3), a quoted name that decodes to nothing, and --id
// given to block, where it is unknown. Both --limit=5 and --limit 5 forms are exercised.
TEST(OperatorOptions, RefusesBadArgumentsWithAReasonAndTakesGoodOnes)
{
    const EnvironmentLookup env = [](const char*) { return QString(); };
    for (const ArgumentCase& c : {
             ArgumentCase{"remove", {}, "say what to remove"},
             ArgumentCase{"remove", {"--id", "0"}, "--id: not a score's id"},
             ArgumentCase{"remove", {"--id", "abc"}, "--id: not a score's id"},
             ArgumentCase{"remove", {"--id", "+3"}, "--id: not a score's id"},
             ArgumentCase{"remove", {"--id", "1", "--name", "x"}, "one of --id, --name and --address"},
             ArgumentCase{"remove", {"--name", ""}, "--name: empty"},
             ArgumentCase{"remove", {"--name", "\"\""}, "--name: empty"},
             ArgumentCase{"remove", {"--name", "\"open"}, "--name: a name that starts with a double quote"},
             ArgumentCase{"remove", {"--address", "10.0.0.0/4"}, "--address: too wide"},
             ArgumentCase{"remove", {"--address", "2001:db8::/129"}, "--address: not a prefix length"},
             ArgumentCase{"remove", {"--name"}, "--name needs a value"},
             ArgumentCase{"remove", {"stray"}, "unexpected argument: stray"},
             ArgumentCase{"block", {}, "the ADDRESS[/PREFIX] to block is missing"},
             ArgumentCase{"block", {"2001:db8::1/80"}, "/64 or wider"},
             ArgumentCase{"block", {"192.0.2.1", "192.0.2.2"}, "one ADDRESS[/PREFIX] only"},
             ArgumentCase{"block", {"--id", "3"}, "unknown option: --id"},
             ArgumentCase{"unblock", {"nowhere"}, "not an IPv4 or IPv6 address"},
             ArgumentCase{"list", {"--limit", "0"}, "--limit: not a number from 1"},
             ArgumentCase{"list", {"--best", "--latest"}, "one of --best, --latest and --blocked"},
             ArgumentCase{"list", {"--colour"}, "unknown option: --colour"},
             ArgumentCase{"list", {"--database="}, "--database: empty"},
             ArgumentCase{"list", {"--latest", "--limit=5", "--database", "sqlite:/x"}, ""},
             ArgumentCase{"remove", {"--name", "\"Ann \""}, ""},
             ArgumentCase{"remove", {"--address=2001:db8:1:2::9"}, ""},
             ArgumentCase{"block", {"198.51.100.0/24"}, ""},
         }) {
        const ParsedOperatorCommand parsed = ParseOperatorCommand(QLatin1String(c.command), c.arguments, env);
        const std::string label = std::string(c.command) + ' ' + c.arguments.join(' ').toStdString();
        // An empty says means the case must be taken; the message is printed if it is not.
        if (*c.says == '\0') {
            EXPECT_TRUE(parsed.command) << label << ": " << parsed.message.toStdString();
            continue;
        }
        EXPECT_FALSE(parsed.command) << label;
        EXPECT_TRUE(parsed.isError) << label;
        // Each error starts with the command, as in "remove: --id: not a score's id".
        EXPECT_TRUE(parsed.message.startsWith(QLatin1String(c.command) + ": ")) << parsed.message.toStdString();
        EXPECT_TRUE(parsed.message.contains(QLatin1String(c.says))) << label << ": " << parsed.message.toStdString();
    }
}

TEST(OperatorOptions, ReadsWhatTheCommandsSayAndTakesTheServersDefaultDatabase)
{
    // Only STATE_DIRECTORY is set, so the default database can be traced from it.
    const EnvironmentLookup env = [](const char* name) {
        return QByteArray(name) == "STATE_DIRECTORY" ? QStringLiteral("/var/lib/brickvault-scores") : QString();
    };
    const auto list = ParseOperatorCommand("list", {"--latest", "--limit", "7"}, env).command;
    ASSERT_TRUE(list);
    EXPECT_EQ(list->listOf, OperatorCommand::ListOf::Latest);
    EXPECT_EQ(list->limit, 7);
    // The default is "sqlite:" plus the state directory plus "/scores.sqlite".
    EXPECT_EQ(list->databaseUrl, "sqlite:/var/lib/brickvault-scores/scores.sqlite");
    // The quoted, escaped name is decoded, so remove matches a stored no-break space.
    const auto remove = ParseOperatorCommand("remove", {"--name", "\"Ann\\u00a0\""}, env).command;
    ASSERT_TRUE(remove && remove->name);
    EXPECT_EQ(*remove->name, QStringLiteral("Ann\u00A0"));
    // Options may come before the address, an explicit --database wins over the default, and the
    // bare IPv6 address becomes its /64.
    const auto block = ParseOperatorCommand("block", {"--database", "sqlite:/x", "2001:db8:1:2::5"}, env).command;
    ASSERT_TRUE(block && block->network);
    EXPECT_EQ(block->network->Text(), "2001:db8:1:2::/64");
    EXPECT_EQ(block->databaseUrl, "sqlite:/x");
    // --help yields neither a command nor an error, only the usage text in message.
    const ParsedOperatorCommand help = ParseOperatorCommand("remove", {"--help"}, env);
    EXPECT_FALSE(help.command);
    EXPECT_FALSE(help.isError);
    EXPECT_TRUE(help.message.contains("--name NAME"));
}

} // namespace
