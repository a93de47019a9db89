#pragma once
// The alert sound that plays in place of an effect file that cannot be found
// or read. It is computed in code, so it is there even when no file is.

#include <cstdint>
#include <vector>

namespace brickvault::audio {

// A complete 16-bit mono PCM WAV file image: two short descending tones.
const std::vector<std::uint8_t>& DefaultAlertWav();

} // namespace brickvault::audio
