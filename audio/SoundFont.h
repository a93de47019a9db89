#pragma once
// Where the General MIDI soundfont for the music is installed.

#include <string>

namespace brickvault::audio {

// The installed General MIDI soundfont, or an empty string.
std::string FindSoundFont();

} // namespace brickvault::audio
