#pragma once
// The eight settings kept in settings.dat, section "brickvault".

#include <cstdint>
#include <optional>
#include <string>

namespace brickvault {

inline constexpr int kMinProxyPort = 1;
inline constexpr int kMaxProxyPort = 99999;

// Whether and how a new high score goes to the score server.
struct OnlineSettings {
    bool submit = true;
    bool automaticSubmit = false; // without asking the player first
    bool useProxy = false;
    std::string proxyServer;  // 8-bit (Windows-1252) characters
    int proxyPort = kMinProxyPort;

    bool operator==(const OnlineSettings&) const = default;
};

struct Settings {
    bool musicOn = true;
    bool soundOn = true;
    bool firstStarted = true;
    OnlineSettings online;
};

// Pulls a port number into 1..99999.
int ClampProxyPort(std::int64_t port);

// Never fails: a missing or unreadable file, section or key gives the
// default. The port comes back already pulled into range.
Settings ReadSettings(const std::string& path);

// The same, but nothing when there is no settings file at all (or only
// something else, such as a folder, under its name), so that a first start
// can be told from a file that exists; a file that exists but cannot be
// read gives the defaults.
std::optional<Settings> ReadExistingSettings(const std::string& path);

// Writes the eight keys into the file, keeping all its other lines, and
// replaces the file in one step (in place only where its folder allows no
// temporary file). Throws FileError "Unable to write to <path>" on any
// failure; a file that exists but cannot be read is left alone.
void WriteSettings(const std::string& path, const Settings& settings);

} // namespace brickvault
