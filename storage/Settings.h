#pragma once
// The eight settings kept in settings.dat, section "brickvault".

#include <cstdint>
#include <string>

namespace brickvault {

inline constexpr int kMinProxyPort = 1;
inline constexpr int kMaxProxyPort = 99999;

// Whether and how a new high score goes to the score server.
struct OnlineSettings {
    bool Submit = true;
    bool AutomaticSubmit = false; // without asking the player first
    bool UseProxy = false;
    std::string ProxyServer;  // 8-bit (Windows-1252) characters
    int ProxyPort = kMinProxyPort;

    bool operator==(const OnlineSettings&) const = default;
};

struct Settings {
    bool MusicOn = true;
    bool SoundOn = true;
    bool FirstStarted = true;
    OnlineSettings Online;
};

// Pulls a port number into 1..99999.
int ClampProxyPort(std::int64_t port);

// Never fails: a missing or unreadable file, section or key gives the
// default. The port comes back already pulled into range.
Settings ReadSettings(const std::string& path);

// Writes the eight keys into the file, keeping all its other lines, and
// replaces the file in one step (in place only where its folder allows no
// temporary file). Throws FileError "Unable to write to <path>" on any
// failure; a file that exists but cannot be read is left alone.
void WriteSettings(const std::string& path, const Settings& settings);

} // namespace brickvault
