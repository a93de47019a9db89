#include "SoundFont.h"

#include <filesystem>

namespace brickvault::audio {

std::string FindSoundFont()
{
    namespace fs = std::filesystem;
    static const char* const preferred[] = {
        "/usr/share/sounds/sf3/default-GM.sf3",
        "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",
        "/usr/share/sounds/sf2/TimGM6mb.sf2",
        "/usr/share/soundfonts/default.sf2",
        "/usr/share/soundfonts/FluidR3_GM.sf2",
    };
    std::error_code error;
    for (const char* path : preferred)
        if (fs::is_regular_file(path, error))
            return path;
    // Any other soundfont a distribution may have put in the usual places.
    for (const char* dir : {"/usr/share/sounds/sf3", "/usr/share/sounds/sf2", "/usr/share/soundfonts"}) {
        for (const auto& entry : fs::directory_iterator(dir, error)) {
            const auto ext = entry.path().extension();
            if ((ext == ".sf2" || ext == ".sf3") && entry.is_regular_file(error))
                return entry.path().string();
        }
    }
    return {};
}

} // namespace brickvault::audio
