#include "AudioPlugin.h"

#include "AudioBackend.h"

#include "LoadableModule.h"

namespace brickvault::audio {

const char* const kAudioPluginFileName = "brickvault_audio_sdl.so";

std::unique_ptr<AudioBackend> LoadAudioPlugin(const std::string& path)
{
    auto entry = reinterpret_cast<AudioBackendEntryPoint>(ModuleEntryPoint(path, kAudioBackendEntryPoint));
    if (!entry)
        return nullptr;
    return std::unique_ptr<AudioBackend>(entry());
}

std::string AudioPluginPath() { return ModulePath(kAudioPluginFileName); }

} // namespace brickvault::audio
