#pragma once
// Checks a Standard MIDI File before it is handed to the synthesizer, which
// would otherwise accept a file it later fails to parse, or one with no
// length, and then never reach an end.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace brickvault::formats {

// The length of the piece in ticks (the longest track, up to and including
// its last event), or nothing when any track cannot be parsed: a header
// other than the usual six bytes,
// time code instead of ticks per quarter note, a chunk or event running past
// its end, a data byte with no status to continue, or an unknown status.
std::optional<std::uint64_t> MidiFileLengthInTicks(const std::vector<std::uint8_t>& data);

// A channel message (note, controller, program change and so on) as it
// stands in a track; data bytes a message lacks are zero.
struct ChannelMessage {
    std::uint64_t tick = 0;
    int track = 0;
    std::uint8_t status = 0;
    std::uint8_t data1 = 0;
    std::uint8_t data2 = 0;
};
using ChannelMessageVisitor = std::function<void(const ChannelMessage&)>;

// Parses the file like MidiFileLengthInTicks and hands every channel message
// to visit, track by track; what it returns is the same.
std::optional<std::uint64_t> ForEachChannelMessage(const std::vector<std::uint8_t>& data,
                                                   const ChannelMessageVisitor& visit);

// The file parses and lasts longer than no time at all.
bool IsPlayableMidiFile(const std::vector<std::uint8_t>& data);

} // namespace brickvault::formats
