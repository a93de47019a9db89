#include "MidiInstruments.h"

#include "MidiFileCheck.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace brickvault::formats {

namespace {

constexpr int kPercussionChannel = 9;

struct ChannelState {
    int bank = 0;
    int program = 0;
};

} // namespace

std::optional<MidiInstruments> InstrumentsPlayed(const std::vector<std::uint8_t>& midiFile)
{
    // The tracks are read one after another, but a program change in one
    // track applies to the notes of another from its tick on: the messages
    // are put back into the order they sound in first.
    std::vector<ChannelMessage> messages;
    if (!ForEachChannelMessage(midiFile, [&](const ChannelMessage& m) { messages.push_back(m); }))
        return std::nullopt;
    std::stable_sort(messages.begin(), messages.end(), [](const ChannelMessage& a, const ChannelMessage& b) {
        return std::tie(a.tick, a.track) < std::tie(b.tick, b.track);
    });

    MidiInstruments played;
    std::array<ChannelState, 16> channels{};
    for (const ChannelMessage& m : messages) {
        const int kind = m.status >> 4;
        const int channel = m.status & 0x0f;
        ChannelState& state = channels[channel];
        if (kind == 0xB && m.data1 == 0) { // bank select
            state.bank = m.data2;
        } else if (kind == 0xC) {
            state.program = m.data1;
        } else if (kind == 0x9 && m.data2 > 0) { // a note on; velocity 0 is a note off
            if (channel == kPercussionChannel) {
                played.drumKits.insert(state.program);
                played.drumKeys.insert(m.data1);
            } else {
                played.melodic.insert({state.bank, state.program});
            }
        }
    }
    return played;
}

} // namespace brickvault::formats
