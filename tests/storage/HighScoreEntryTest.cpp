// One 28-byte record: name bounds, kept bytes and the score's byte order.
#include "HighScoreEntry.h"

#include <gtest/gtest.h>

using brickvault::HighScoreEntry;

namespace {

// Builds a record that is zero except at the listed offsets and loads it with SetBytes. Tests can
// then start from exact bytes instead of going through the setters.
HighScoreEntry EntryFromBytes(std::initializer_list<std::pair<int, std::uint8_t>> bytes)
{
    HighScoreEntry::Record record{};
    for (auto [offset, value] : bytes)
        record[offset] = value;
    HighScoreEntry entry;
    entry.SetBytes(record);
    return entry;
}

} // namespace

TEST(HighScoreEntry, StartsAllZero)
{
    HighScoreEntry entry;
    EXPECT_EQ(entry.Bytes(), HighScoreEntry::Record{});
    EXPECT_EQ(entry.Name(), "");
    EXPECT_EQ(entry.Score(), 0);
}

TEST(HighScoreEntry, ScoreIsLittleEndianSigned)
{
    HighScoreEntry entry;
    // The score sits in bytes 24 to 27, lowest byte first. -2 is 0xFFFFFFFE, so byte 24 is 0xFE
    // and byte 27 is 0xFF. Bytes 0x34 at 24 and 0x12 at 25 read as 0x1234.
    entry.SetScore(-2);
    EXPECT_EQ(entry.Bytes()[24], 0xFE);
    EXPECT_EQ(entry.Bytes()[27], 0xFF);
    EXPECT_EQ(entry.Score(), -2);
    EXPECT_EQ(EntryFromBytes({{24, 0x34}, {25, 0x12}}).Score(), 0x1234);
}

TEST(HighScoreEntry, ShorterNameKeepsTheOldTailInItsSlots)
{
    HighScoreEntry entry = EntryFromBytes({{21, 0xAA}, {23, 0xBB}});
    // Byte 0 is the name length and slots 1 to 20 hold its characters. "Bo" after "Alexander" sets
    // the length to 2 and overwrites only slots 1 and 2, so slots 1 to 9 read "Boexander".
    entry.SetName("Alexander");
    entry.SetName("Bo");
    EXPECT_EQ(entry.Name(), "Bo");
    const auto& bytes = entry.Bytes();
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 10), "Boexander");
    EXPECT_EQ(bytes[21], 0xAA); // filler untouched
    EXPECT_EQ(bytes[23], 0xBB);
}

TEST(HighScoreEntry, NameIsCutToTwentyCharacters)
{
    HighScoreEntry entry;
    entry.SetName("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(entry.NameLength(), 20);
    EXPECT_EQ(entry.Name(), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(entry.Bytes()[21], 0); // nothing written past the slots
}

TEST(HighScoreEntry, LengthByteAboveTwentyShowsTwentyAndStaysAsRead)
{
    HighScoreEntry::Record record{};
    record[0] = 25;
    for (int i = 1; i <= 23; ++i)
        record[i] = static_cast<std::uint8_t>('A' + i - 1);
    HighScoreEntry entry;
    entry.SetBytes(record);
    // A length byte of 25 is cut to 20 for Name. NameLength and Bytes still report what was read,
    // so the record goes back out unchanged.
    EXPECT_EQ(entry.Name(), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(entry.NameLength(), 25);
    EXPECT_EQ(entry.Bytes(), record);
}
