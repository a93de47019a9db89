#include "SqlSupport.h"

#include <QSqlDriver>
#include <QSqlQuery>

namespace brickvault::server {

using Kind = DatabaseError::Kind;

Kind KindOf(const QSqlError& error, const QSqlDriver* driver)
{
    const QString code = error.nativeErrorCode();
    if (driver && driver->dbmsType() == QSqlDriver::PostgreSQL) {
        if (code == u"53100")
            return Kind::Full;
        if (code == u"25006")
            return Kind::ReadOnly;
        if (code == u"55P03" || code == u"57014" || code == u"40P01" || code == u"40001")
            return Kind::Busy;
        // No SQLSTATE: libpq's own text, the connection broke.
        if (code.isEmpty() || code.startsWith(u"08") || code.startsWith(u"57P"))
            return Kind::Unreachable;
        if (code.startsWith(u"23") || code.startsWith(u"42") || code.startsWith(u"P0"))
            return Kind::Refused;
        return error.type() == QSqlError::ConnectionError ? Kind::Unreachable : Kind::Other;
    }
    // Qt reports every failed SQLite step as a connection error; the result
    // code tells them apart.
    bool isNumber = false;
    const int primary = code.toInt(&isNumber) & 0xff; // an extended code carries it in its low byte
    if (!isNumber)
        return error.type() == QSqlError::ConnectionError ? Kind::Unreachable : Kind::Other;
    switch (primary) {
    case 13: // SQLITE_FULL
        return Kind::Full;
    case 5:  // SQLITE_BUSY
    case 6:  // SQLITE_LOCKED
        return Kind::Busy;
    case 8:  // SQLITE_READONLY
        return Kind::ReadOnly;
    case 10: // SQLITE_IOERR
    case 14: // SQLITE_CANTOPEN
        return Kind::Unreachable;
    case 1:  // SQLITE_ERROR
    case 19: // SQLITE_CONSTRAINT
        return Kind::Refused;
    default:
        return Kind::Other;
    }
}

void ThrowSqlError(const QString& what, const QSqlError& error, const QSqlDriver* driver)
{
    throw DatabaseError((what + QStringLiteral(": ") + error.text()).toStdString(), KindOf(error, driver));
}

void Exec(QSqlQuery& query, const QString& sql)
{
    if (!query.exec(sql))
        ThrowSqlError(sql.section(u' ', 0, 2), query.lastError(), query.driver());
}

void ExecPrepared(QSqlQuery& query, const QString& what)
{
    if (!query.exec())
        ThrowSqlError(what, query.lastError(), query.driver());
}

QString PostgresArray(const QStringList& texts)
{
    QString out = QStringLiteral("{");
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            out += u',';
        // Every element quoted: then only the quote and the backslash need
        // a backslash, and no text reads as NULL.
        out += u'"';
        for (const QChar c : texts[i]) {
            if (c == u'"' || c == u'\\')
                out += u'\\';
            out += c;
        }
        out += u'"';
    }
    return out + u'}';
}

QString PostgresArray(const QList<qint64>& numbers)
{
    QString out = QStringLiteral("{");
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            out += u',';
        out += QString::number(numbers[i]);
    }
    return out + u'}';
}

} // namespace brickvault::server
