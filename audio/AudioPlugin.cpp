#include "AudioPlugin.h"

#include "AudioBackend.h"
#include "AudioLog.h"

#include "LoadableModule.h"

namespace brickvault::audio {

namespace {

// The plugin's findings, into the program's log.
class LoggedReport : public BackendReport {
public:
    bool WantsDebug() const override { return lcAudio().isDebugEnabled(); }
    void Debug(const std::string& text) override { qCDebug(lcAudio, "%s", text.c_str()); }
    void Warning(const std::string& text) override { qCWarning(lcAudio, "%s", text.c_str()); }
};

} // namespace

const char* const kAudioPluginFileName = "brickvault_audio_sdl.so";

std::unique_ptr<AudioBackend> LoadAudioPlugin(const std::string& path)
{
    std::string error;
    auto entry = reinterpret_cast<AudioBackendEntryPoint>(ModuleEntryPoint(path, kAudioBackendEntryPoint, error));
    if (!entry) {
        qCWarning(lcAudio, "the sound plugin %s cannot be loaded, the game stays silent: %s",
                  path.c_str(), error.c_str());
        return nullptr;
    }
    qCDebug(lcAudio, "loaded the sound plugin from %s", path.c_str());
    static LoggedReport* const report = new LoggedReport; // never destroyed: outlives every backend
    return std::unique_ptr<AudioBackend>(entry(report));
}

std::string AudioPluginPath() { return ModulePath(kAudioPluginFileName); }

} // namespace brickvault::audio
