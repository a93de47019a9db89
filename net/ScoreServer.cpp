/*
 * Derives the score script's address from the build's server address, and decides whether a base
 * address names a real server. HostOf reduces an address to its host in lower case without
 * trailing dots, so that IsUnder can compare it with the reserved example and test domains as
 * plain string suffixes.
 */
#include "ScoreServer.h"

#include "ScoreProtocol.h"
#include "Url.h"

#include <algorithm>
#include <array>

namespace brickvault::net {

namespace {

// The host of an http or https address, in lower case, without trailing
// dots; empty when the address does not parse or names no host.
std::string HostOf(std::string_view address)
{
    const url::ParsedUrl parsed = url::ParseUrl(address);
    if (!parsed.url)
        return {};
    std::string host = parsed.url->host;
    std::transform(host.begin(), host.end(), host.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    // Strips every trailing dot, so "Example.COM." and "example.com" give the same host.
    while (!host.empty() && host.back() == '.')
        host.pop_back();
    return host;
}

// True for the domain itself, or for a host ending in it at a label boundary: "a.test" is under
// "test", but "contest" is not, because the character before the suffix must be a dot.
bool IsUnder(std::string_view host, std::string_view domain)
{
    if (host == domain)
        return true;
    return host.size() > domain.size() && host.ends_with(domain)
        && host[host.size() - domain.size() - 1] == '.';
}

} // namespace

std::string ScoreScriptAddress()
{
    return std::string(kScoreServerBaseAddress) + std::string(protocol::kScriptPath);
}

bool HasOnlineScoreList(std::string_view baseAddress)
{
    static constexpr std::array<std::string_view, 6> kReserved = {
        "example", "invalid", "test", "example.com", "example.net", "example.org"};
    const std::string host = HostOf(baseAddress);
    // An address that fails to parse or has no host counts as a placeholder.
    if (host.empty())
        return false;
    return std::none_of(kReserved.begin(), kReserved.end(),
                        [&host](std::string_view domain) { return IsUnder(host, domain); });
}

bool BuildHasOnlineScoreList() { return HasOnlineScoreList(kScoreServerBaseAddress); }

} // namespace brickvault::net
