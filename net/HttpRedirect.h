#pragma once
// Which answers send the client on to another address, and which address.
// Only a Location is ever followed: the same request is never sent again
// on its own, since a server that stored the score and answered with some
// other redirect status would otherwise receive it again.
#include <QByteArray>
#include <QString>

#include <optional>

namespace brickvault::net {

struct HttpUrl;

// 300, 301, 302, 303, 307 and 308 name the address to request next in
// their Location; every other status is the server's whole answer.
bool FollowsLocation(int status);

// The address to request next, given the Location of an answer to the
// request for `current`: an absolute http address, or a reference resolved
// against the current one (a path, a query, "//host/..."). Dot segments are
// removed, the fragment is dropped, and spaces and bytes above 0x7f are
// percent-encoded, so the request line stays one line of three words.
// nullopt when there is nothing to follow: no Location, another scheme,
// control characters, or an address that does not parse.
std::optional<QString> RedirectTarget(const HttpUrl& current, const QByteArray& location);

} // namespace brickvault::net
