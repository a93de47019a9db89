#include "AudioPlugin.h"

#include "AudioBackend.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace brickvault::audio {

const char* const kAudioPluginFileName = "brickvault_audio_sdl.so";

std::unique_ptr<AudioBackend> LoadAudioPlugin(const std::string& path)
{
    // Local: the sound libraries' symbols stay out of the program's way.
    // Never closed: the backend's threads and objects live until the end.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    auto entry = reinterpret_cast<AudioBackendEntryPoint>(::dlsym(handle, kAudioBackendEntryPoint));
    if (!entry)
        return nullptr;
    return std::unique_ptr<AudioBackend>(entry());
}

std::string AudioPluginPath()
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        const fs::path beside = self.parent_path() / kAudioPluginFileName;
        if (fs::exists(beside, error))
            return beside.string();
    }
#ifdef BRICKVAULT_BUILT_AUDIO_PLUGIN
    return BRICKVAULT_BUILT_AUDIO_PLUGIN;
#else
    return error ? std::string(kAudioPluginFileName) : (self.parent_path() / kAudioPluginFileName).string();
#endif
}

} // namespace brickvault::audio
