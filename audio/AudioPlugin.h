#pragma once
// Finds and loads the plugin that holds the sound libraries.
//
// It lies beside the program's own binary (installed or built). A binary
// elsewhere, such as a test program in the build tree, falls back to where
// the build put the plugin. A plugin that is missing, or whose libraries
// cannot be loaded, gives no backend: everything stays silent.

#include "AudioBackend.h"

#include <memory>
#include <string>

namespace brickvault::audio {

// The file name of the plugin, without a folder.
extern const char* const kAudioPluginFileName;

// Loads the plugin at path and returns a new backend of it, or nullptr.
std::unique_ptr<AudioBackend> LoadAudioPlugin(const std::string& path);

// Where the plugin is looked for: beside the running binary when it is
// there, otherwise the build tree's copy.
std::string AudioPluginPath();

} // namespace brickvault::audio
