// Reads any bytes as the music file, the way the music player checks it and
// the soundfont choice scans it. Nothing crashes or reads out of bounds; the
// checks agree with each other: the scan parses exactly the files whose
// length can be found, sees no message past that length, and reports only
// 7-bit values.
#include "FuzzCheck.h"
#include "MidiFileCheck.h"
#include "MidiInstruments.h"

#include <cstdint>
#include <vector>

using namespace brickvault::formats;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::uint8_t> file(data, data + size);
    const auto length = MidiFileLengthInTicks(file);
    FUZZ_CHECK(IsPlayableMidiFile(file) == (length && *length > 0));

    bool messagesWithinLength = true;
    const auto visited = ForEachChannelMessage(file, [&](const ChannelMessage& m) {
        if (length && m.tick > *length)
            messagesWithinLength = false;
        FUZZ_CHECK(m.status >= 0x80 && m.status < 0xF0);
        FUZZ_CHECK(m.data1 < 0x80 && m.data2 < 0x80);
    });
    FUZZ_CHECK(visited == length);
    FUZZ_CHECK(messagesWithinLength);

    const auto instruments = InstrumentsPlayed(file);
    FUZZ_CHECK(instruments.has_value() == length.has_value());
    if (instruments) {
        for (const auto& [bank, program] : instruments->melodic)
            FUZZ_CHECK(bank >= 0 && bank < 128 && program >= 0 && program < 128);
        for (int kit : instruments->drumKits)
            FUZZ_CHECK(kit >= 0 && kit < 128);
        for (int key : instruments->drumKeys)
            FUZZ_CHECK(key >= 0 && key < 128);
    }
    return 0;
}
