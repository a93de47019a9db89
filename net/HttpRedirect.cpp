#include "HttpRedirect.h"

#include "HttpError.h"
#include "HttpUrl.h"

#include <QList>

namespace brickvault::net {

namespace {

bool IsSchemeChar(char c, bool first)
{
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return letter || (!first && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
}

// The scheme the reference starts with ("http", "https", ...), or empty
// when it has none and is relative.
QByteArray SchemeOf(const QByteArray& reference)
{
    for (qsizetype i = 0; i < reference.size(); ++i) {
        if (reference[i] == ':')
            return reference.left(i);
        if (!IsSchemeChar(reference[i], i == 0))
            return {};
    }
    return {};
}

// Spaces and 8-bit bytes have no place in a request target.
QByteArray PercentEncodeSpaces(const QByteArray& text)
{
    static const char kHex[] = "0123456789ABCDEF";
    QByteArray encoded;
    encoded.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == ' ' || byte >= 0x80) {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0f];
        } else {
            encoded += c;
        }
    }
    return encoded;
}

// "/a/b/../c/./d" becomes "/a/c/d": the path a server would see once the
// dot segments of a relative reference are taken out.
QByteArray WithoutDotSegments(const QByteArray& path)
{
    QList<QByteArray> kept;
    const QList<QByteArray> segments = path.split('/');
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QByteArray& segment = segments[i];
        const bool last = i == segments.size() - 1;
        if (segment == "." || segment == "..") {
            if (segment == ".." && kept.size() > 1)
                kept.removeLast();
            if (last) // "/a/b/.." names the folder "/a/"
                kept.append(QByteArray());
            continue;
        }
        kept.append(segment);
    }
    QByteArray joined = kept.join('/');
    if (!joined.startsWith('/'))
        joined.prepend('/');
    return joined;
}

// Splits "path?query" into its parts; the query keeps its "?".
std::pair<QByteArray, QByteArray> PathAndQuery(const QByteArray& target)
{
    const qsizetype question = target.indexOf('?');
    if (question < 0)
        return {target, {}};
    return {target.left(question), target.mid(question)};
}

QByteArray Origin(const HttpUrl& url)
{
    QByteArray origin = "http://" + url.host.toLatin1();
    if (url.port != 80)
        origin += ':' + QByteArray::number(url.port);
    return origin;
}

// An absolute http address with its path's dot segments removed, or
// nullopt when it does not parse as one. The scheme, host and port stay as
// written.
std::optional<QString> Normalised(const QByteArray& address)
{
    try {
        ParseHttpUrl(QString::fromLatin1(address));
    } catch (const HttpError&) {
        return std::nullopt;
    }
    const qsizetype pathStart = address.indexOf('/', address.indexOf("//") + 2);
    if (pathStart < 0)
        return QString::fromLatin1(address + '/');
    const auto [path, query] = PathAndQuery(address.mid(pathStart));
    return QString::fromLatin1(address.left(pathStart) + WithoutDotSegments(path) + query);
}

} // namespace

bool FollowsLocation(int status)
{
    switch (status) {
    case 300: case 301: case 302: case 303: case 307: case 308:
        return true;
    default:
        return false;
    }
}

std::optional<QString> RedirectTarget(const HttpUrl& current, const QByteArray& location)
{
    if (location.isEmpty())
        return std::nullopt;
    for (char c : location)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return std::nullopt;
    QByteArray reference = PercentEncodeSpaces(location);
    const qsizetype hash = reference.indexOf('#');
    if (hash >= 0)
        reference.truncate(hash); // never sent

    const QByteArray scheme = SchemeOf(reference);
    if (!scheme.isEmpty())
        return scheme.compare("http", Qt::CaseInsensitive) == 0 ? Normalised(reference)
                                                                : std::nullopt;
    if (reference.startsWith("//"))
        return Normalised("http:" + reference);

    const auto [currentPath, currentQuery] = PathAndQuery(current.target.toLatin1());
    const QByteArray origin = Origin(current);
    if (reference.isEmpty()) // only a fragment: the same address
        return Normalised(origin + currentPath + currentQuery);
    if (reference.startsWith('/'))
        return Normalised(origin + reference);
    if (reference.startsWith('?'))
        return Normalised(origin + currentPath + reference);
    // A relative path replaces the last segment of the current path.
    const QByteArray folder = currentPath.left(currentPath.lastIndexOf('/') + 1);
    return Normalised(origin + folder + reference);
}

} // namespace brickvault::net
