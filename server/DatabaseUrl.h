#pragma once
// The --database address taken apart into what Qt SQL needs:
//   sqlite:PATH
//   postgresql://USER[:PASSWORD]@HOST[:PORT]/DB[?host=/socket/folder]
// (postgres:// works too). A HOST starting with "/" after percent-decoding,
// such as %2Frun%2Fpostgresql, is a folder holding the server's socket.
#include <QString>

#include <optional>

namespace brickvault::server {

struct DatabaseUrl {
    enum class Kind { Sqlite, Postgresql };
    Kind kind = Kind::Sqlite;
    QString path;      // SQLite: the database file
    QString user;      // PostgreSQL from here on
    QString password;
    QString host;      // a name, an address or a socket folder
    int port = -1;     // -1: the client library's default (5432)
    QString database;
};

// For the log: the database without its password.
QString DescribeDatabase(const DatabaseUrl& url);

// Empty with error set when the text is not one of the forms above.
std::optional<DatabaseUrl> ParseDatabaseUrl(const QString& text, QString* error);

} // namespace brickvault::server
