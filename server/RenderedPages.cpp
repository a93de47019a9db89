/*
 * Keeps one body per path, and calls render and replaces the body when the kept version differs
 * from listsVersion.
 */
#include "RenderedPages.h"

namespace brickvault::server {

QByteArray RenderedPages::Get(const QByteArray& path, std::uint64_t listsVersion, const Render& render)
{
    const auto kept = pages_.constFind(path);
    if (kept != pages_.constEnd() && kept->listsVersion == listsVersion)
        return kept->body;
    QByteArray body = render();
    pages_.insert(path, Page{listsVersion, body});
    return body;
}

} // namespace brickvault::server
