#include "DatabaseUrl.h"

#include <QByteArray>
#include <QUrl>
#include <QUrlQuery>

namespace brickvault::server {

namespace {

QString Decoded(const QString& text)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.toUtf8()));
}

std::optional<DatabaseUrl> Fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return std::nullopt;
}

} // namespace

std::optional<DatabaseUrl> ParseDatabaseUrl(const QString& text, QString* error)
{
    DatabaseUrl url;
    if (text.startsWith(u"sqlite:")) {
        url.kind = DatabaseUrl::Kind::Sqlite;
        url.path = text.mid(7);
        if (url.path.startsWith(u"//"))
            url.path = url.path.mid(2); // sqlite:///abs/path
        if (url.path.isEmpty())
            return Fail(error, QStringLiteral("sqlite: needs a file path"));
        return url;
    }

    qsizetype rest = -1;
    for (const char* scheme : {"postgresql://", "postgres://"})
        if (text.startsWith(QLatin1String(scheme)))
            rest = qsizetype(qstrlen(scheme));
    if (rest < 0)
        return Fail(error, QStringLiteral("not a sqlite: or postgresql:// address: ") + text);
    url.kind = DatabaseUrl::Kind::Postgresql;

    // Taken apart by hand: QUrl would refuse a host written as %2Fpath.
    QString remainder = text.mid(rest);
    QString query;
    if (const qsizetype q = remainder.indexOf(u'?'); q >= 0) {
        query = remainder.mid(q + 1);
        remainder.truncate(q);
    }
    const qsizetype slash = remainder.indexOf(u'/');
    if (slash < 0)
        return Fail(error, QStringLiteral("postgresql:// address without a database name"));
    url.database = Decoded(remainder.mid(slash + 1));
    QString authority = remainder.left(slash);
    if (const qsizetype at = authority.lastIndexOf(u'@'); at >= 0) {
        const QString userInfo = authority.left(at);
        authority = authority.mid(at + 1);
        const qsizetype colon = userInfo.indexOf(u':');
        url.user = Decoded(colon < 0 ? userInfo : userInfo.left(colon));
        if (colon >= 0)
            url.password = Decoded(userInfo.mid(colon + 1));
    }
    // A port follows the last colon, unless it sits inside [IPv6] brackets.
    const qsizetype colon = authority.lastIndexOf(u':');
    if (colon >= 0 && colon > authority.lastIndexOf(u']')) {
        bool ok = false;
        url.port = authority.mid(colon + 1).toInt(&ok);
        if (!ok || url.port < 1 || url.port > 65535)
            return Fail(error, QStringLiteral("postgresql:// address with a bad port"));
        authority.truncate(colon);
    }
    if (authority.startsWith(u'[') && authority.endsWith(u']'))
        authority = authority.mid(1, authority.size() - 2);
    url.host = Decoded(authority);

    const QUrlQuery parameters(query);
    for (const auto& [key, value] : parameters.queryItems(QUrl::FullyDecoded)) {
        if (key == u"host")
            url.host = value;
        else if (key == u"port") {
            bool ok = false;
            url.port = value.toInt(&ok);
            if (!ok || url.port < 1 || url.port > 65535)
                return Fail(error, QStringLiteral("postgresql:// address with a bad port"));
        } else if (key == u"user")
            url.user = value;
        else
            return Fail(error, QStringLiteral("unknown postgresql:// parameter: ") + key);
    }
    if (url.database.isEmpty())
        return Fail(error, QStringLiteral("postgresql:// address without a database name"));
    return url;
}

QString DescribeDatabase(const DatabaseUrl& url)
{
    if (url.kind == DatabaseUrl::Kind::Sqlite)
        return QStringLiteral("sqlite:") + url.path;
    return QStringLiteral("postgresql://%1@%2%3/%4")
        .arg(url.user, url.host, url.port > 0 ? QStringLiteral(":%1").arg(url.port) : QString(),
             url.database);
}

} // namespace brickvault::server
