#include "ScoreServer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace brickvault {

namespace {

// The host of "http://HOST[:PORT][/...]", in lower case, without trailing
// dots; empty when there is none.
std::string HostOf(std::string_view address)
{
    constexpr std::string_view kScheme = "http://";
    if (address.size() >= kScheme.size()) {
        std::string scheme(address.substr(0, kScheme.size()));
        std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        if (scheme == kScheme)
            address.remove_prefix(kScheme.size());
    }
    std::string host(address.substr(0, address.find_first_of(":/")));
    std::transform(host.begin(), host.end(), host.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    while (!host.empty() && host.back() == '.')
        host.pop_back();
    return host;
}

bool IsUnder(std::string_view host, std::string_view domain)
{
    if (host == domain)
        return true;
    return host.size() > domain.size() && host.ends_with(domain)
        && host[host.size() - domain.size() - 1] == '.';
}

} // namespace

bool HasOnlineScoreList(std::string_view baseAddress)
{
    static constexpr std::array<std::string_view, 6> kReserved = {
        "example", "invalid", "test", "example.com", "example.net", "example.org"};
    const std::string host = HostOf(baseAddress);
    if (host.empty())
        return false;
    return std::none_of(kReserved.begin(), kReserved.end(),
                        [&host](std::string_view domain) { return IsUnder(host, domain); });
}

bool BuildHasOnlineScoreList() { return HasOnlineScoreList(kScoreServerBaseAddress); }

} // namespace brickvault
