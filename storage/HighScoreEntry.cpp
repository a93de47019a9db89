/*
 * Reads and writes the name and score fields inside the raw 28-byte record, leaving every other
 * byte as stored.
 */
#include "HighScoreEntry.h"

#include <algorithm>

namespace brickvault {

std::string HighScoreEntry::Name() const
{
    const int length = std::min<int>(record_[kLengthOffset], kNameCapacity);
    const auto* first = record_.data() + kNameOffset;
    return std::string(first, first + length);
}

void HighScoreEntry::SetName(std::string_view name)
{
    const std::size_t length = std::min<std::size_t>(name.size(), kNameCapacity);
    record_[kLengthOffset] = static_cast<std::uint8_t>(length);
    std::copy_n(name.begin(), length, record_.begin() + kNameOffset);
}

std::int32_t HighScoreEntry::Score() const
{
    std::uint32_t value = 0;
    // The byte at kScoreOffset is least significant: bytes 01 02 00 00 read as 0x0201, which is
    // 513.
    for (int i = 3; i >= 0; --i) // little-endian
        value = (value << 8) | record_[kScoreOffset + i];
    // Stored values of 2^31 and above come back negative.
    return static_cast<std::int32_t>(value);
}

void HighScoreEntry::SetScore(std::int32_t score)
{
    auto value = static_cast<std::uint32_t>(score);
    // Writes the low byte first, the order Score reads back.
    for (int i = 0; i < 4; ++i, value >>= 8)
        record_[kScoreOffset + i] = static_cast<std::uint8_t>(value & 0xFF);
}

} // namespace brickvault
