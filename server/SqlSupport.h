#pragma once
// What the SQL code of the store and of the operator's commands shares:
// errors of the Qt SQL drivers as DatabaseError of the right kind, and
// values written for PostgreSQL's arrays.
#include "DatabaseError.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

class QSqlDriver;
class QSqlQuery;

namespace brickvault::server {

// What kind of failure an error of the driver is, from the code the
// database gave: PostgreSQL's SQLSTATE, SQLite's result code.
DatabaseError::Kind KindOf(const QSqlError& error, const QSqlDriver* driver);

[[noreturn]] void ThrowSqlError(const QString& what, const QSqlError& error, const QSqlDriver* driver);

// Runs sql on query; throws with the statement's first words.
void Exec(QSqlQuery& query, const QString& sql);
// Runs the prepared query; throws with what.
void ExecPrepared(QSqlQuery& query, const QString& what);

// A PostgreSQL array literal of texts ({"a","b \"c\""}) or numbers ({1,2}),
// bound as one text value and cast in the statement (CAST(? AS TEXT[])):
// one statement then carries any number of rows.
QString PostgresArray(const QStringList& texts);
QString PostgresArray(const QList<qint64>& numbers);

} // namespace brickvault::server
