#pragma once
// The command line of `brickvault-scores backup [--database URL] FILE`.
#include "ServerOptions.h"

#include <QString>
#include <QStringList>

#include <optional>

struct BackupOptions {
    QString databaseUrl; // as for the server, with the same default
    QString target;      // the new file the copy goes to
};

struct ParsedBackup {
    std::optional<BackupOptions> options; // empty when the program should stop
    QString message;                      // help text or the error
    bool isError = false;
};

// Parses the arguments after "backup".
ParsedBackup ParseBackupOptions(const QStringList& arguments, const EnvironmentLookup& env);

QString BackupHelpText();
