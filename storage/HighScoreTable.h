#pragma once
// The ten best scores, rank 1 best, and their file: ten 28-byte records,
// rank 1 first, 280 bytes with no header.

#include "FileError.h"
#include "HighScoreEntry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brickvault {

class HighScoreTable {
public:
    static constexpr int kRanks = 10;
    static constexpr int kFileSize = kRanks * HighScoreEntry::kRecordSize; // 280

    // Entries by rank, 1..10.
    HighScoreEntry& operator[](int rank) { return entries_.at(rank - 1); }
    const HighScoreEntry& operator[](int rank) const { return entries_.at(rank - 1); }

    // The first rank whose score is strictly less than points, or -1. Equal
    // scores keep their place above a new one.
    int Rank(std::int32_t points) const;

    // "Nobody" with score 0 at every rank; the other bytes are untouched.
    void Reset();

    // Puts a new entry at rank: the entries from rank to 9 move down one
    // place (name and score only), the old rank 10 is dropped.
    void InsertAt(int rank, std::string_view name, std::int32_t score);

    // No regular file at path: Reset(). Otherwise the file is opened
    // read-only and its first 280 bytes become the table, starting from an
    // all-zero table; a shorter file keeps what arrived (the entry being
    // read holds the bytes that came, the rest is zero) and throws
    // "Read beyond end of file". Throws FileError.
    void Load(const std::string& path);

    // Writes the 280 bytes so that a failure leaves the old file whole.
    // A file that the last Load found but could not open or read holds
    // scores this table never saw: while it is still there it is left
    // alone, and Save throws the error that Load met. Throws FileError.
    void Save(const std::string& path) const;

    std::string FileBytes() const;

private:
    std::array<HighScoreEntry, kRanks> entries_{};
    std::optional<FileError> unreadFile_; // why the last Load could not read its file
};

} // namespace brickvault
