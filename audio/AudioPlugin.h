#pragma once
// Finds and loads the plugin that holds the sound libraries.
//
// It lies beside the program's own binary, installed or built. A plugin that
// is missing there, or whose libraries cannot be loaded, or that was built
// for another version of AudioBackend.h, gives no backend: everything stays
// silent.

#include "AudioBackend.h"

#include <memory>
#include <string>

namespace brickvault::audio {

// The file name of the plugin, without a folder.
extern const char* const kAudioPluginFileName;

// Loads the plugin at path and returns a new backend of it, or nullptr.
std::unique_ptr<AudioBackend> LoadAudioPlugin(const std::string& path);

// Where the plugin is looked for: beside the running binary.
std::string AudioPluginPath();

} // namespace brickvault::audio
