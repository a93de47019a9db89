/*
 * Checks ParseDatabaseUrl against a table of connection strings: SQLite paths after "sqlite:", and
 * PostgreSQL URLs with user, host, port, database and the host and port query parameters. Each row
 * either expects the parsed fields one by one, or expects no value and a non-empty error text. A
 * last test checks that a percent-encoded password is split off from the user.
 */
#include "DatabaseUrl.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace brickvault::server;

namespace {

// One row of the table. When valid is false only text is used. For a valid row every string is
// compared in full, so a SQLite row expects empty user, host and database, and a PostgreSQL row
// expects an empty path; port is -1 where the URL names none.
struct UrlCase {
    const char* text;
    bool valid;
    DatabaseUrl::Kind kind;
    const char* path;
    const char* user;
    const char* host;
    int port;
    const char* database;
};

// Makes gtest show a failing row as its URL text rather than as the struct's bytes.
void PrintTo(const UrlCase& c, std::ostream* os) { *os << c.text; }

class DatabaseUrlTable : public testing::TestWithParam<UrlCase> {};

TEST_P(DatabaseUrlTable, TakesApart)
{
    const UrlCase& c = GetParam();
    QString error;
    const auto url = ParseDatabaseUrl(QString::fromUtf8(c.text), &error);
    // A wrong verdict stops the row here and prints the parser's error text beside it.
    ASSERT_EQ(url.has_value(), c.valid) << error.toStdString();
    if (!c.valid) {
        EXPECT_FALSE(error.isEmpty());
        return;
    }
    EXPECT_EQ(url->kind, c.kind);
    EXPECT_EQ(url->path, QString::fromUtf8(c.path));
    EXPECT_EQ(url->user, QString::fromUtf8(c.user));
    EXPECT_EQ(url->host, QString::fromUtf8(c.host));
    EXPECT_EQ(url->port, c.port);
    EXPECT_EQ(url->database, QString::fromUtf8(c.database));
}

constexpr auto S = DatabaseUrl::Kind::Sqlite;
constexpr auto P = DatabaseUrl::Kind::Postgresql;

INSTANTIATE_TEST_SUITE_P(
    Cases, DatabaseUrlTable,
    testing::Values(
        UrlCase{"sqlite:/var/lib/x/scores.sqlite", true, S, "/var/lib/x/scores.sqlite", "", "", -1, ""},
        UrlCase{"sqlite:scores.sqlite", true, S, "scores.sqlite", "", "", -1, ""},
        UrlCase{"sqlite:///abs.sqlite", true, S, "/abs.sqlite", "", "", -1, ""},
        UrlCase{"sqlite:", false, S, "", "", "", -1, ""},
        UrlCase{"postgresql://scores@db.lan/brickvault", true, P, "", "scores", "db.lan", -1, "brickvault"},
        UrlCase{"postgresql://scores@db.lan:5433/brickvault", true, P, "", "scores", "db.lan", 5433, "brickvault"},
        UrlCase{"postgres://u@127.0.0.1/d", true, P, "", "u", "127.0.0.1", -1, "d"},
        UrlCase{"postgresql://u@[::1]:6000/d", true, P, "", "u", "::1", 6000, "d"},
        UrlCase{"postgresql://u@%2Ftmp%2Fpg/d", true, P, "", "u", "/tmp/pg", -1, "d"},
        UrlCase{"postgresql://u@/d?host=/run/postgresql", true, P, "", "u", "/run/postgresql", -1, "d"},
        UrlCase{"postgresql://u@/d?host=%2Frun%2Fpg&port=5434", true, P, "", "u", "/run/pg", 5434, "d"},
        UrlCase{"postgresql://u@h:99999/d", false, P, "", "", "", -1, ""},
        UrlCase{"postgresql://u@h:x/d", false, P, "", "", "", -1, ""},
        UrlCase{"postgresql://u@h", false, P, "", "", "", -1, ""},
        UrlCase{"postgresql://u@h/", false, P, "", "", "", -1, ""},
        UrlCase{"postgresql://u@h/d?sslmode=x", false, P, "", "", "", -1, ""},
        UrlCase{"mysql://u@h/d", false, P, "", "", "", -1, ""},
        UrlCase{"/plain/path", false, P, "", "", "", -1, ""}));

TEST(DatabaseUrl, KeepsThePasswordApartFromTheUser)
{
    // No error pointer is passed here, so the parser has to take nullptr; %40 decodes to @ in the
    // password, and the user stops at the colon.
    const auto url = ParseDatabaseUrl(QStringLiteral("postgresql://u:p%40ss@h/d"), nullptr);
    ASSERT_TRUE(url);
    EXPECT_EQ(url->user, QStringLiteral("u"));
    EXPECT_EQ(url->password, QStringLiteral("p@ss"));
}

} // namespace
