#pragma once
// The tables of the scores and their versions. Every program that opens a
// database (the server, the operator's commands) first brings it to
// kSchemaVersion, recorded in the table schema_version, step by step from
// whatever version it has; a database newer than the program is refused.
#include <QSqlDatabase>

namespace brickvault::server {

constexpr int kSchemaVersion = 5;

// Runs in a transaction of its own (on PostgreSQL under an advisory lock,
// so that servers starting together migrate once). Throws DatabaseError.
void BringSchemaUpToDate(QSqlDatabase db, bool postgresql);

} // namespace brickvault::server
