#pragma once
// `brickvault-scores backup`: a copy of an SQLite database, whole and
// consistent, made while servers go on storing into it. SQLite writes the
// copy (VACUUM INTO) inside one read transaction, which in WAL mode holds
// up no writer. A PostgreSQL database is copied with its own tools.
#include "DatabaseError.h"
#include "DatabaseUrl.h"

#include <QString>

// Copies the database at url into the new file target and syncs it to
// disk; the number of scores copied. Throws DatabaseError, and then leaves
// no target behind. A target that exists is refused, as is PostgreSQL.
qint64 BackupDatabase(const DatabaseUrl& url, const QString& target);

// What to run instead for a PostgreSQL database.
QString PostgresqlBackupAdvice(const DatabaseUrl& url, const QString& target);
