#pragma once
// Which instruments a MIDI file plays: what a soundfont must hold for it.

#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace brickvault::formats {

struct MidiInstruments {
    // (bank, program) of every note played on a melodic channel.
    std::set<std::pair<int, int>> melodic;
    // The kit (program) of every note played on the percussion channel, and
    // the notes it plays.
    std::set<int> drumKits;
    std::set<int> drumKeys;

    bool operator==(const MidiInstruments&) const = default;
};

// The instruments sounding in a General MIDI file: a channel plays program
// 0 of bank 0 until told otherwise, channel 10 (index 9) is the percussion
// channel. Nothing when the file does not parse.
std::optional<MidiInstruments> InstrumentsPlayed(const std::vector<std::uint8_t>& midiFile);

} // namespace brickvault::formats
