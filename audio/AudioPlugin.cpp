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

std::string AudioPluginPath()
{
#ifdef BRICKVAULT_BUILT_AUDIO_PLUGIN
    return ModulePath(kAudioPluginFileName, BRICKVAULT_BUILT_AUDIO_PLUGIN);
#else
    return ModulePath(kAudioPluginFileName, nullptr);
#endif
}

} // namespace brickvault::audio
