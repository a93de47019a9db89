#include "MidiFileCheck.h"

#include <algorithm>
#include <cstddef>

namespace brickvault::formats {

namespace {

// Reads big-endian numbers and variable-length quantities from a byte range,
// remembering whether it ever ran past the end.
class Reader {
public:
    Reader(const std::uint8_t* begin, const std::uint8_t* end) : at_(begin), end_(end) {}

    bool AtEnd() const { return at_ >= end_; }
    bool Failed() const { return failed_; }
    std::size_t Left() const { return static_cast<std::size_t>(end_ - at_); }
    const std::uint8_t* Here() const { return at_; }

    std::uint8_t Byte()
    {
        if (at_ >= end_) {
            failed_ = true;
            return 0;
        }
        return *at_++;
    }
    std::uint8_t Peek() const { return at_ < end_ ? *at_ : 0; }

    std::uint32_t BigEndian(int bytes)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value = (value << 8) | Byte();
        return value;
    }

    // At most four bytes of seven bits each.
    std::uint32_t VariableLength()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t b = Byte();
            value = (value << 7) | (b & 0x7f);
            if (!(b & 0x80))
                return value;
        }
        failed_ = true;
        return 0;
    }

    void Skip(std::size_t count)
    {
        if (count > Left()) {
            failed_ = true;
            at_ = end_;
        } else {
            at_ += count;
        }
    }

private:
    const std::uint8_t* at_;
    const std::uint8_t* end_;
    bool failed_ = false;
};

// Data bytes that follow a channel message's status byte.
int ChannelMessageDataBytes(std::uint8_t status)
{
    const int kind = status >> 4;
    return kind == 0xC || kind == 0xD ? 1 : 2;
}

// The ticks of one track, or nothing when it does not parse. Hands each
// channel message to visit when there is one.
std::optional<std::uint64_t> TrackLength(Reader track, int trackIndex, const ChannelMessageVisitor* visit)
{
    std::uint64_t ticks = 0;
    std::uint8_t runningStatus = 0;
    while (!track.AtEnd()) {
        ticks += track.VariableLength();
        std::uint8_t status = track.Peek();
        if (status & 0x80) {
            track.Byte();
        } else if (runningStatus) {
            status = runningStatus;
        } else {
            return std::nullopt; // a data byte with nothing to continue
        }

        // Running status is kept across meta and system exclusive events:
        // files in the wild rely on it, and the synthesizer accepts them.
        if (status == 0xff) { // meta event: type, length, data
            const std::uint8_t type = track.Byte();
            track.Skip(track.VariableLength());
            if (type == 0x2f) // end of track: what follows is not played
                break;
        } else if (status == 0xf0 || status == 0xf7) { // system exclusive
            track.Skip(track.VariableLength());
        } else if (status >= 0xf0) {
            return std::nullopt; // real-time and common messages do not belong in a file
        } else {
            std::uint8_t data[2] = {0, 0};
            for (int i = 0; i < ChannelMessageDataBytes(status); ++i)
                if ((data[i] = track.Byte()) & 0x80)
                    return std::nullopt;
            runningStatus = status;
            if (visit && !track.Failed())
                (*visit)(ChannelMessage{ticks, trackIndex, status, data[0], data[1]});
        }
        if (track.Failed())
            return std::nullopt;
    }
    if (track.Failed())
        return std::nullopt;
    return ticks;
}

// The piece's length in ticks; visit, when given, sees every channel message.
std::optional<std::uint64_t> ParseMidiFile(const std::vector<std::uint8_t>& data,
                                           const ChannelMessageVisitor* visit)
{
    Reader file(data.data(), data.data() + data.size());
    if (file.BigEndian(4) != 0x4d546864) // "MThd"
        return std::nullopt;
    // The synthesizer reads a header of exactly six bytes and would take
    // the rest of a longer one for the next chunk.
    const std::uint32_t headerLength = file.BigEndian(4);
    if (headerLength != 6 || headerLength > file.Left())
        return std::nullopt;
    Reader header(file.Here(), file.Here() + headerLength);
    file.Skip(headerLength);
    const std::uint32_t format = header.BigEndian(2);
    const std::uint32_t trackCount = header.BigEndian(2);
    const std::uint32_t division = header.BigEndian(2);
    // Time-code division (top bit set) is not ticks per quarter note.
    if (format > 2 || trackCount == 0 || division == 0 || (division & 0x8000))
        return std::nullopt;

    std::uint64_t longest = 0;
    for (std::uint32_t found = 0; found < trackCount;) {
        const std::uint32_t id = file.BigEndian(4);
        const std::uint32_t length = file.BigEndian(4);
        if (file.Failed() || length > file.Left())
            return std::nullopt;
        const std::uint8_t* start = file.Here();
        file.Skip(length);
        if (id != 0x4d54726b) // not "MTrk": another kind of chunk, passed over
            continue;
        const auto ticks = TrackLength(Reader(start, start + length), static_cast<int>(found), visit);
        if (!ticks)
            return std::nullopt;
        longest = std::max(longest, *ticks);
        ++found;
    }
    return longest;
}

} // namespace

std::optional<std::uint64_t> MidiFileLengthInTicks(const std::vector<std::uint8_t>& data)
{
    return ParseMidiFile(data, nullptr);
}

std::optional<std::uint64_t> ForEachChannelMessage(const std::vector<std::uint8_t>& data,
                                                   const ChannelMessageVisitor& visit)
{
    return ParseMidiFile(data, &visit);
}

bool IsPlayableMidiFile(const std::vector<std::uint8_t>& data)
{
    const auto ticks = MidiFileLengthInTicks(data);
    return ticks && *ticks > 0;
}

} // namespace brickvault::formats
