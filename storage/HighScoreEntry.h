#pragma once
// One line of the high-score table, kept as the 28-byte record it is stored
// as, so that the bytes with no meaning (name slots past the name, filler)
// are written back exactly as they were read.

#include "ScoreProtocol.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace brickvault {

class HighScoreEntry {
public:
    static constexpr int kRecordSize = 28;
    // Room for the longest name a player can give.
    static constexpr int kNameCapacity = protocol::kMaxNameLength;
    using Record = std::array<std::uint8_t, kRecordSize>;

    // The name as 8-bit (Windows-1252) characters. A length byte above 20 reads
    // as 20, so a damaged record never reaches past its name slots.
    std::string Name() const;
    // Stores the first 20 characters and their length; the slots past the
    // new length keep what they held.
    void SetName(std::string_view name);

    std::int32_t Score() const;
    void SetScore(std::int32_t score);

    // The stored length byte as it is, even above 20.
    std::uint8_t NameLength() const { return record_[kLengthOffset]; }

    const Record& Bytes() const { return record_; }
    void SetBytes(const Record& record) { record_ = record; }

private:
    static constexpr int kLengthOffset = 0;
    static constexpr int kNameOffset = 1;
    static constexpr int kScoreOffset = 24;
    static_assert(kNameOffset + kNameCapacity <= kScoreOffset, "the name slots end before the score");

    Record record_{}; // all zero until loaded or set: empty name, score 0
};

} // namespace brickvault
