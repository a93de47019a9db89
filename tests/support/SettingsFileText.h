#pragma once
// The bytes of a settings.dat, spelled out independently of the game's own
// writer: a section line and "key=value" lines, each ended by CR LF. Every
// test that writes a settings file or expects one builds it here.

#include <initializer_list>
#include <string>
#include <utility>

namespace brickvault::testing {

// The eight keys as the game writes them; each starts at the value a fresh
// set of settings holds.
struct SettingsFileValues {
    bool musicOn = true;
    bool soundOn = true;
    bool firstStarted = true;
    bool onlineSubmit = true;
    bool automaticSubmit = false;
    bool useProxy = false;
    std::string proxyServer = "";
    int proxyPort = 1;
};

using SettingsLine = std::pair<std::string, std::string>;

// A file with one section holding exactly these lines, in this order.
inline std::string SettingsFileWith(std::initializer_list<SettingsLine> lines,
                                    const std::string& section = "brickvault")
{
    std::string text = "[" + section + "]\r\n";
    for (const auto& [key, value] : lines)
        text += key + "=" + value + "\r\n";
    return text;
}

// The whole file, its eight keys in the order the game writes them.
inline std::string SettingsFile(const SettingsFileValues& values)
{
    const auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
    return SettingsFileWith({
        {"musicon", flag(values.musicOn)},
        {"soundon", flag(values.soundOn)},
        {"Firststarted", flag(values.firstStarted)},
        {"Online score submitting", flag(values.onlineSubmit)},
        {"Automatic Submitting", flag(values.automaticSubmit)},
        {"Use Proxy", flag(values.useProxy)},
        {"Proxy server", values.proxyServer},
        {"Proxy port", std::to_string(values.proxyPort)},
    });
}

} // namespace brickvault::testing
