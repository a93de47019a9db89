#pragma once
// Short sound effects from WAV files.

#include <string>

namespace brickvault::audio {

// Plays the WAV file fileName, looked up in the working directory.
//
// - A new effect cuts off the one still playing: effects never overlap
//   (the music plays on beside them).
// - A file that cannot be found or read, or is not a regular file, plays the
//   built-in alert sound in its place, waiting or not as asked.
// - synchronous: returns when the sound has ended, but after one second at
//   most; a longer sound goes on playing. Otherwise returns at once.
// - Without a usable sound device nothing plays and the call returns at once.
void PlaySound(const std::string& fileName, bool synchronous);

} // namespace brickvault::audio
