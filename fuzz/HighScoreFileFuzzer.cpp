// Loads any bytes as the high-score file. The table must hold exactly the
// first 280 bytes (zero-filled when short), report a short file, give names
// of at most 20 characters, and survive a save and a second load unchanged.
#include "FileError.h"
#include "FuzzCheck.h"
#include "HighScoreTable.h"
#include "ScratchFile.h"

#include <algorithm>
#include <cstdint>
#include <string>

using brickvault::FileError;
using brickvault::HighScoreTable;
using brickvault::THighScoreEntry;
using brickvault::fuzz::ScratchFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchFile file("highscore.dat");
    file.Write(data, size);

    HighScoreTable table;
    bool shortFile = false;
    try {
        table.Load(file.path());
    } catch (const FileError&) {
        shortFile = true;
    }
    FUZZ_CHECK(shortFile == (size < HighScoreTable::kFileSize));

    std::string expected(reinterpret_cast<const char*>(data),
                         std::min<std::size_t>(size, HighScoreTable::kFileSize));
    expected.resize(HighScoreTable::kFileSize, '\0');
    FUZZ_CHECK(table.FileBytes() == expected);

    for (int rank = 1; rank <= HighScoreTable::kRanks; ++rank)
        FUZZ_CHECK(table[rank].Name().size() <= THighScoreEntry::kNameCapacity);

    // A new score goes where Rank() says and pushes the others down.
    const std::int64_t near = std::int64_t{table[HighScoreTable::kRanks].Score()} + std::int64_t(size % 3) - 1;
    const auto points = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(near, INT32_MIN, INT32_MAX));
    const int rank = table.Rank(points);
    FUZZ_CHECK(rank == -1 || (rank >= 1 && rank <= HighScoreTable::kRanks));
    if (rank != -1) {
        table.InsertAt(rank, "Fuzz", points);
        FUZZ_CHECK(table[rank].Score() == points && table[rank].Name() == "Fuzz");
    }

    table.Save(file.path());
    HighScoreTable reloaded;
    reloaded.Load(file.path());
    FUZZ_CHECK(reloaded.FileBytes() == table.FileBytes());
    return 0;
}
