/*
 * Parses the backup subcommand's arguments into a database URL and one target FILE, or into help
 * text or an error for the caller to print. Options may stand before or after FILE. The default
 * URL is applied only after every argument has been read.
 */
#include "BackupOptions.h"

QString BackupHelpText()
{
    return QStringLiteral(
        "Usage: brickvault-scores backup [--database URL] FILE\n"
        "Copies the SQLite database of the scores into the new file FILE, whole\n"
        "and consistent, while servers go on storing into it. --database and its\n"
        "default are the server's. For PostgreSQL, use pg_dump.\n"
        "\n"
        "To restore a copy: stop every server that uses the database, put the\n"
        "copy in place of the database file, remove the -wal and -shm files\n"
        "beside it, and start the servers again.\n");
}

ParsedBackup ParseBackupOptions(const QStringList& arguments, const EnvironmentLookup& env)
{
    ParsedBackup result;
    BackupOptions options;
    // Each error ends parsing at once with a pointer to the help; options stays empty and isError
    // is set.
    auto fail = [&](const QString& message) {
        result.message = message + QStringLiteral("\nTry 'brickvault-scores backup --help'.\n");
        result.isError = true;
        return result;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Help returns at once without options or an error flag, whatever follows.
        if (argument == u"--help" || argument == u"-h") {
            result.message = BackupHelpText();
            return result;
        }
        if (argument == u"--database" || argument.startsWith(u"--database=")) {
            // With "--database=URL" this is the text after the equals sign; a bare "--database"
            // replaces it with the next argument, which is consumed so that the loop skips it.
            QString value = argument.mid(qsizetype(qstrlen("--database=")));
            if (argument == u"--database") {
                if (i + 1 >= arguments.size())
                    return fail(QStringLiteral("--database needs a value"));
                value = arguments[++i];
            }
            if (value.isEmpty())
                return fail(QStringLiteral("--database: empty"));
            options.databaseUrl = value;
        } else if (argument.startsWith(u'-') && argument != u"-") {
            return fail(QStringLiteral("backup: unknown option: ") + argument);
        } else if (!options.target.isEmpty()) {
            return fail(QStringLiteral("backup: one FILE only"));
        } else if (argument.isEmpty()) {
            return fail(QStringLiteral("backup: FILE is empty"));
        } else {
            options.target = argument;
        }
    }
    if (options.target.isEmpty())
        return fail(QStringLiteral("backup: the FILE to write the copy to is missing"));
    if (options.databaseUrl.isEmpty())
        options.databaseUrl = DefaultDatabaseUrl(env);
    result.options = options;
    return result;
}
