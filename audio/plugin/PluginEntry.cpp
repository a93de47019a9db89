// The plugin's one exported function: the program finds it by name.
#include "SdlAudioDevice.h"

extern "C" __attribute__((visibility("default"))) brickvault::audio::AudioBackend*
brickvault_audio_backend_v4(brickvault::audio::BackendReport* report)
{
    return new brickvault::audio::SdlAudioDevice(*report);
}
