#pragma once
// Checks a Standard MIDI File before it is handed to the synthesizer, which
// would otherwise accept a file it later fails to parse, or one with no
// length, and then never reach an end.

#include <cstdint>
#include <optional>
#include <vector>

namespace brickvault::audio {

// The length of the piece in ticks (the longest track, up to and including
// its last event), or nothing when any track cannot be parsed: a header
// other than the usual six bytes,
// time code instead of ticks per quarter note, a chunk or event running past
// its end, a data byte with no status to continue, or an unknown status.
std::optional<std::uint64_t> MidiFileLengthInTicks(const std::vector<std::uint8_t>& data);

// The file parses and lasts longer than no time at all.
bool IsPlayableMidiFile(const std::vector<std::uint8_t>& data);

} // namespace brickvault::audio
