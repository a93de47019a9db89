// Loading, saving, resetting and inserting into the high-score table with
// real files.
#include "FileError.h"
#include "HighScoreTable.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

using brickvault::FileError;
using brickvault::HighScoreTable;

namespace {

// Size of the whole table on disk: ten records of 28 bytes, 280 in all.
constexpr std::size_t kFileSize = HighScoreTable::kFileSize;

// The error text Load raises, or "" when it succeeds.
std::string LoadError(HighScoreTable& table, const std::string& path)
{
    try {
        table.Load(path);
        return "";
    } catch (const FileError& e) {
        return e.what();
    }
}

// Bytes with no zeros in them, so a byte that was not read shows.
std::string PatternBytes(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i % 250 + 1);
    return bytes;
}

std::string DefaultRecord()
{
    // Length byte 6, "Nobody" in slots 1 to 6, then 17 zeros up to offset 23, then four zero score
    // bytes: 1 + 6 + 17 + 4 = 28.
    return std::string("\x06Nobody") + std::string(17, '\0') + std::string(4, '\0');
}

std::string Repeat(const std::string& record, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += record;
    return out;
}

} // namespace

TEST(HighScoreFile, NoFileGivesTheDefaultTableAndItsExactBytes)
{
    ScratchDir dir;
    HighScoreTable table;
    EXPECT_EQ(LoadError(table, dir.File("highscore.dat")), "");
    for (int rank = 1; rank <= 10; ++rank) {
        EXPECT_EQ(table[rank].Name(), "Nobody");
        EXPECT_EQ(table[rank].Score(), 0);
    }
    table.Save(dir.File("highscore.dat"));
    // The default table must save as exactly ten default records, 280 bytes.
    EXPECT_EQ(ReadBytes(dir.File("highscore.dat")), Repeat(DefaultRecord(), 10));
}

TEST(HighScoreFile, ADirectoryIsNoFile)
{
    ScratchDir dir;
    HighScoreTable table;
    // A folder at the path counts as no file: no error, and the defaults are used.
    EXPECT_EQ(LoadError(table, dir.Path()), "");
    EXPECT_EQ(table[1].Name(), "Nobody");
}

namespace {

struct FileSizeCase {
    const char* name;
    std::size_t size;
    const char* error;
};

// Any file shorter than kFileSize makes Load report "Read beyond end of file". An exact or longer
// file loads without error, and bytes past 280 are ignored.
const FileSizeCase kFileSizeCases[] = {
    {"Empty", 0, "Read beyond end of file"},
    {"HundredBytes", 100, "Read beyond end of file"},
    {"OneByteShort", kFileSize - 1, "Read beyond end of file"},
    {"Exact", kFileSize, ""},
    {"Longer", kFileSize + 50, ""},
};

class HighScoreFileSize : public testing::TestWithParam<FileSizeCase> {};

} // namespace

// What arrived is kept, everything after it is zero (not "Nobody"), and the
// next save writes a whole 280-byte file.
TEST_P(HighScoreFileSize, KeepsWhatArrivedAndSavesAWholeFile)
{
    ScratchDir dir;
    const std::string path = dir.File("highscore.dat");
    const std::string contents = PatternBytes(GetParam().size);
    WriteBytes(path, contents);

    HighScoreTable table;
    // Reset has put "Nobody" in every rank, yet zeros are expected after the loaded bytes, so Load
    // must clear the table before reading.
    table.Reset(); // loading starts from zero whatever the table held
    EXPECT_EQ(LoadError(table, path), GetParam().error);

    // For HundredBytes this is pattern bytes 0 to 99 followed by 180 zeros. For Longer it is the
    // first 280 of the 330 bytes.
    std::string expected = contents.substr(0, kFileSize);
    expected.resize(kFileSize, '\0');
    EXPECT_EQ(table.FileBytes(), expected);

    table.Save(path);
    EXPECT_EQ(ReadBytes(path), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, HighScoreFileSize, testing::ValuesIn(kFileSizeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HighScoreFile, HundredByteFileFillsRankFourHalfway)
{
    ScratchDir dir;
    WriteBytes(dir.File("highscore.dat"), PatternBytes(100));
    HighScoreTable table;
    LoadError(table, dir.File("highscore.dat"));
    const auto& rank4 = table[4].Bytes();
    // 100 bytes cover ranks 1 to 3 (84 bytes) and 16 bytes of rank 4. Rank 4 therefore holds
    // pattern bytes 84 to 99, its score bytes 24 to 27 stay zero, and rank 5 is all zero.
    EXPECT_EQ(std::string(rank4.begin(), rank4.begin() + 16), PatternBytes(100).substr(84));
    EXPECT_EQ(table[4].Score(), 0);
    EXPECT_EQ(table[5].Bytes(), brickvault::HighScoreEntry::Record{});
}

TEST(HighScoreFile, KeptBytesTravelThroughLoadChangeAndSave)
{
    ScratchDir dir;
    const std::string path = dir.File("highscore.dat");
    std::string contents = PatternBytes(kFileSize);
    // A length of 9 is within 20, so rank 1's name is slots 1 to 9, pattern bytes 2 to 10.
    contents[0] = 9; // rank 1's name is "\x02\x03..." nine characters long
    WriteBytes(path, contents);

    HighScoreTable table;
    table.Load(path);
    table[1].SetName("Bo");
    table[1].SetScore(7);
    table.Save(path);

    std::string expected = contents;
    // Only bytes 0 to 2 (length 2 and "Bo") and score bytes 24 to 27 (7, lowest byte first)
    // differ. Slots 3 to 23 and every other rank keep the pattern.
    expected.replace(0, 3, "\x02" "Bo");
    expected.replace(24, 4, std::string("\x07\0\0\0", 4));
    EXPECT_EQ(ReadBytes(path), expected);
}

TEST(HighScoreFile, ResetTouchesOnlyNamesAndScores)
{
    HighScoreTable table;
    brickvault::HighScoreEntry::Record record;
    record.fill(0xEE);
    table[2].SetBytes(record);
    table.Reset();
    const auto& bytes = table[2].Bytes();
    // Reset writes length 6, "Nobody" and a zero score. Slots 7 to 23 keep their 0xEE.
    EXPECT_EQ(bytes[0], 6);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 7), "Nobody");
    EXPECT_EQ(bytes[7], 0xEE);
    EXPECT_EQ(bytes[23], 0xEE);
    EXPECT_EQ(table[2].Score(), 0);
}

namespace {

struct InsertCase {
    const char* name;
    int rank;
    std::array<const char*, 10> names; // expected afterwards
};

// Inserting at rank r moves ranks r to 9 down by one and drops the old rank 10. At rank 10 only
// that rank is replaced.
const InsertCase kInsertCases[] = {
    {"AtRankOneAllMoveDown", 1, {"New", "A", "B", "C", "D", "E", "F", "G", "H", "I"}},
    {"InTheMiddle", 4, {"A", "B", "C", "New", "D", "E", "F", "G", "H", "I"}},
    {"AtRankTenOnlyItIsReplaced", 10, {"A", "B", "C", "D", "E", "F", "G", "H", "I", "New"}},
};

class HighScoreInsert : public testing::TestWithParam<InsertCase> {};

} // namespace

TEST_P(HighScoreInsert, MovesNamesAndScoresDown)
{
    HighScoreTable table;
    for (int rank = 1; rank <= 10; ++rank) {
        // Rank r gets the letter 'A' + r - 1 and score 100 - r. Each expected score can then be
        // worked out from the name after the shift, e.g. "D" gives 96.
        table[rank].SetName(std::string(1, static_cast<char>('A' + rank - 1)));
        table[rank].SetScore(100 - rank);
    }
    table.InsertAt(GetParam().rank, "New", 1000);
    for (int rank = 1; rank <= 10; ++rank) {
        const std::string name = GetParam().names[rank - 1];
        EXPECT_EQ(table[rank].Name(), name) << "rank " << rank;
        EXPECT_EQ(table[rank].Score(), name == "New" ? 1000 : 100 - (name[0] - 'A' + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HighScoreInsert, testing::ValuesIn(kInsertCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HighScoreFile, InsertCopiesAnOverlongNameAsTwentyAndKeepsOtherBytes)
{
    HighScoreTable table;
    brickvault::HighScoreEntry::Record overlong{};
    overlong[0] = 25;
    for (int i = 1; i <= 23; ++i)
        overlong[i] = 'x';
    table[1].SetBytes(overlong);
    brickvault::HighScoreEntry::Record below{};
    below[21] = 0x5A; // filler of rank 2 stays with rank 2
    table[2].SetBytes(below);

    // Rank 1's name moves to rank 2 with its length byte of 25 cut to 20. Rank 2 keeps its own
    // byte 21 rather than rank 1's 'x', so only names and scores move.
    table.InsertAt(1, "Ann", 10);
    EXPECT_EQ(table[2].NameLength(), 20);
    EXPECT_EQ(table[2].Name(), std::string(20, 'x'));
    EXPECT_EQ(table[2].Bytes()[21], 0x5A);
    EXPECT_EQ(table[1].NameLength(), 3);
}
