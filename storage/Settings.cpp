/*
 * Maps the Settings struct to eight keys in one INI section and back. Reading goes through
 * ReadSettingsFile, which tells a missing file (nullopt) from an unreadable one (an empty
 * IniFile), and then through SettingsFrom, which reads each key with the matching default as its
 * fallback. Writing first loads the existing file into an IniFile so that its other lines survive,
 * then overwrites only the eight keys and saves.
 */
#include "Settings.h"

#include "FileError.h"
#include "FileIo.h"
#include "FilesLog.h"
#include "IniFile.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace brickvault {
namespace {

// These strings are the key names on disk. Renaming one makes existing files fall back to that
// setting's default, and the next write adds a new line while the old line stays.
constexpr const char* kSection = "brickvault";
constexpr const char* kMusicOn = "musicon";
constexpr const char* kSoundOn = "soundon";
constexpr const char* kFirstStarted = "Firststarted";
constexpr const char* kOnlineSubmit = "Online score submitting";
constexpr const char* kAutomaticSubmit = "Automatic Submitting";
constexpr const char* kUseProxy = "Use Proxy";
constexpr const char* kProxyServer = "Proxy server";
constexpr const char* kProxyPort = "Proxy port";

} // namespace

int ClampProxyPort(std::int64_t port)
{
    return static_cast<int>(std::clamp<std::int64_t>(port, kMinProxyPort, kMaxProxyPort));
}

namespace {

// The file's contents; nothing when there is no file, and an unreadable
// file reads as empty, so that every setting takes its default.
std::optional<IniFile> ReadSettingsFile(const std::string& path)
{
    try {
        // kEditRoom is the spare room asked for after the text, for the few lines a later write
        // changes.
        std::optional<std::string> bytes = ReadWholeFile(path, IniFile::kEditRoom);
        if (!bytes) {
            // The usual first start; anything else there (a folder) is as good as missing.
            qCDebug(lcFiles).noquote() << "no settings file" << LoggedPath(path) << "- using the default settings";
            return std::nullopt;
        }
        return IniFile::FromBytes(std::move(*bytes));
    } catch (const FileError&) {
        qCWarning(lcFiles).noquote() << "settings file" << LoggedPath(path)
                                     << "cannot be read - using the default settings";
        // An empty IniFile rather than nullopt, so ReadExistingSettings reports a file that
        // exists, with every setting at its default.
        return IniFile();
    }
}

Settings SettingsFrom(const IniFile& ini)
{
    const Settings defaults;
    Settings s;
    s.musicOn = ini.ReadBool(kSection, kMusicOn, defaults.musicOn);
    s.soundOn = ini.ReadBool(kSection, kSoundOn, defaults.soundOn);
    s.firstStarted = ini.ReadBool(kSection, kFirstStarted, defaults.firstStarted);
    s.online.submit = ini.ReadBool(kSection, kOnlineSubmit, defaults.online.submit);
    s.online.automaticSubmit = ini.ReadBool(kSection, kAutomaticSubmit, defaults.online.automaticSubmit);
    s.online.useProxy = ini.ReadBool(kSection, kUseProxy, defaults.online.useProxy);
    s.online.proxyServer = ini.ReadString(kSection, kProxyServer, defaults.online.proxyServer);
    // ReadInteger already turns a malformed or out-of-int32 value into the default; the clamp then
    // pulls a parsed value into 1..99999, so 0 becomes 1 and 123456 becomes 99999.
    s.online.proxyPort = ClampProxyPort(ini.ReadInteger(kSection, kProxyPort, defaults.online.proxyPort));
    return s;
}

} // namespace

std::optional<Settings> ReadExistingSettings(const std::string& path)
{
    const std::optional<IniFile> ini = ReadSettingsFile(path);
    if (!ini)
        return std::nullopt;
    return SettingsFrom(*ini);
}

Settings ReadSettings(const std::string& path)
{
    // A missing file gives a default-constructed Settings, which holds the same values
    // SettingsFrom uses as fallbacks.
    return ReadExistingSettings(path).value_or(Settings{});
}

void WriteSettings(const std::string& path, const Settings& s)
{
    // Start from what the file holds so that nothing else in it is lost; a
    // file that exists but cannot be read is not overwritten.
    IniFile ini;
    try {
        if (std::optional<std::string> bytes = ReadWholeFile(path, IniFile::kEditRoom))
            ini = IniFile::FromBytes(std::move(*bytes));
    } catch (const FileError&) {
        // Throwing before anything is written means an existing but unreadable file is never
        // replaced by one that holds only these eight keys.
        throw FileError::UnableToWrite(path);
    }
    // Each write rewrites the first matching key line in place or adds it. The first write adds
    // the section at the end of the file if it is missing, and the later writes then find it.
    ini.WriteBool(kSection, kMusicOn, s.musicOn);
    ini.WriteBool(kSection, kSoundOn, s.soundOn);
    ini.WriteBool(kSection, kFirstStarted, s.firstStarted);
    ini.WriteBool(kSection, kOnlineSubmit, s.online.submit);
    ini.WriteBool(kSection, kAutomaticSubmit, s.online.automaticSubmit);
    ini.WriteBool(kSection, kUseProxy, s.online.useProxy);
    ini.WriteString(kSection, kProxyServer, s.online.proxyServer);
    ini.WriteInteger(kSection, kProxyPort, s.online.proxyPort);
    ini.Save(path);
}

} // namespace brickvault
