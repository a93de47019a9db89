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

// The file's contents; a missing or unreadable file reads as empty, so
// every setting takes its default.
IniFile ReadSettingsFile(const std::string& path)
{
    try {
        std::optional<std::string> bytes = ReadWholeFile(path, IniFile::kEditRoom);
        if (!bytes) {
            // The usual first start; anything else there (a folder) is as good as missing.
            qCDebug(lcFiles).noquote() << "no settings file" << LoggedPath(path) << "- using the default settings";
            return IniFile();
        }
        return IniFile::FromBytes(std::move(*bytes));
    } catch (const FileError&) {
        qCWarning(lcFiles).noquote() << "settings file" << LoggedPath(path)
                                     << "cannot be read - using the default settings";
        return IniFile();
    }
}

} // namespace

Settings ReadSettings(const std::string& path)
{
    const IniFile ini = ReadSettingsFile(path);
    const Settings defaults;
    Settings s;
    s.MusicOn = ini.ReadBool(kSection, kMusicOn, defaults.MusicOn);
    s.SoundOn = ini.ReadBool(kSection, kSoundOn, defaults.SoundOn);
    s.FirstStarted = ini.ReadBool(kSection, kFirstStarted, defaults.FirstStarted);
    s.Online.Submit = ini.ReadBool(kSection, kOnlineSubmit, defaults.Online.Submit);
    s.Online.AutomaticSubmit = ini.ReadBool(kSection, kAutomaticSubmit, defaults.Online.AutomaticSubmit);
    s.Online.UseProxy = ini.ReadBool(kSection, kUseProxy, defaults.Online.UseProxy);
    s.Online.ProxyServer = ini.ReadString(kSection, kProxyServer, defaults.Online.ProxyServer);
    s.Online.ProxyPort = ClampProxyPort(ini.ReadInteger(kSection, kProxyPort, defaults.Online.ProxyPort));
    return s;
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
        throw FileError::UnableToWrite(path);
    }
    ini.WriteBool(kSection, kMusicOn, s.MusicOn);
    ini.WriteBool(kSection, kSoundOn, s.SoundOn);
    ini.WriteBool(kSection, kFirstStarted, s.FirstStarted);
    ini.WriteBool(kSection, kOnlineSubmit, s.Online.Submit);
    ini.WriteBool(kSection, kAutomaticSubmit, s.Online.AutomaticSubmit);
    ini.WriteBool(kSection, kUseProxy, s.Online.UseProxy);
    ini.WriteString(kSection, kProxyServer, s.Online.ProxyServer);
    ini.WriteInteger(kSection, kProxyPort, s.Online.ProxyPort);
    ini.Save(path);
}

} // namespace brickvault
