#include "Url.h"

#include <algorithm>

namespace brickvault::url {

namespace {

ParsedUrl Refuse(std::string why) { return {std::nullopt, std::move(why)}; }

std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return lower;
}

bool IsDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

ParsedUrl Parse(std::string_view address, bool httpsAccepted)
{
    if (address.empty())
        return Refuse("empty address");
    // A carriage return or line feed would end a request line early and
    // let the rest of the address pass as a header of its own; no control
    // character belongs in an address.
    for (char c : address)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return Refuse("control character in address");

    const std::size_t colon = address.find(':');
    const std::string scheme = colon == std::string_view::npos ? std::string()
                                                               : LowerCase(address.substr(0, colon));
    if (scheme == "https" && !httpsAccepted)
        return Refuse("https is not supported");
    if (scheme != "http" && scheme != "https")
        return Refuse((httpsAccepted ? "not an http or https address: " : "not an http address: ")
                      + std::string(address));

    if (address.substr(colon + 1, 2) != "//")
        return Refuse("no host in address: " + std::string(address));
    const std::size_t hostStart = colon + 3;
    const std::size_t pathStart = address.find('/', hostStart);
    std::string_view hostPart = address.substr(hostStart, pathStart == std::string_view::npos
                                                              ? std::string_view::npos
                                                              : pathStart - hostStart);
    Url url;
    url.scheme = scheme;
    url.port = scheme == "https" ? 443 : 80;
    const std::size_t portColon = hostPart.find(':');
    if (portColon != std::string_view::npos) {
        const std::string_view portText = hostPart.substr(portColon + 1);
        if (!IsDigits(portText) || portText.size() > 9)
            return Refuse("port is not a number: " + std::string(portText));
        const std::int64_t number = std::stoll(std::string(portText));
        const std::optional<std::uint16_t> port = TcpPort(number);
        if (!port)
            return Refuse("port out of range: " + std::to_string(number));
        url.port = *port;
        hostPart = hostPart.substr(0, portColon);
    }
    if (hostPart.empty())
        return Refuse("no host in address: " + std::string(address));
    url.host = hostPart;
    url.target = pathStart == std::string_view::npos ? std::string("/")
                                                     : std::string(address.substr(pathStart));
    return {std::move(url), std::string()};
}

} // namespace

ParsedUrl ParseUrl(std::string_view address) { return Parse(address, true); }

ParsedUrl ParseHttpUrl(std::string_view address) { return Parse(address, false); }

bool IsDottedIPv4(std::string_view host)
{
    int parts = 0;
    for (;;) {
        const std::size_t dot = host.find('.');
        const std::string_view part = host.substr(0, dot);
        if (!IsDigits(part) || part.size() > 3 || std::stoi(std::string(part)) > 255)
            return false;
        ++parts;
        if (dot == std::string_view::npos)
            break;
        host.remove_prefix(dot + 1);
    }
    return parts == 4;
}

std::optional<std::uint16_t> TcpPort(std::int64_t value)
{
    if (value < 1 || value > 65535)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

} // namespace brickvault::url
