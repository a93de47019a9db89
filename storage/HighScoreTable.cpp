/*
 * Keeps the ten high-score entries and moves them to and from their 280-byte file. Load fills the
 * entries from the file's bytes and remembers a failed read. Save writes FileBytes through the
 * atomic writer unless that failure stands and the file is still there.
 */
#include "HighScoreTable.h"

#include "FileError.h"
#include "FileIo.h"
#include "FilesLog.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace brickvault {

int HighScoreTable::Rank(std::int32_t points) const
{
    // Ranks holding 500, 400 and 400 give points of 400 rank 4, so tied entries keep their place
    // above.
    for (int rank = 1; rank <= kRanks; ++rank)
        if ((*this)[rank].Score() < points)
            return rank;
    return -1;
}

void HighScoreTable::Reset()
{
    for (auto& entry : entries_) {
        entry.SetName("Nobody");
        entry.SetScore(0);
    }
}

void HighScoreTable::InsertAt(int rank, std::string_view name, std::int32_t score)
{
    if (rank < 1 || rank > kRanks)
        throw std::out_of_range("high-score rank out of range");
    // Copies run from the bottom up, so each entry is read before it is overwritten; only name and
    // score move, and the other bytes stay with their rank.
    for (int i = kRanks; i > rank; --i) {
        (*this)[i].SetName((*this)[i - 1].Name());
        (*this)[i].SetScore((*this)[i - 1].Score());
    }
    (*this)[rank].SetName(name);
    (*this)[rank].SetScore(score);
}

void HighScoreTable::Load(const std::string& path)
{
    // Cleared first, so a failure from an earlier Load stops blocking Save once a read succeeds.
    unreadFile_.reset();
    std::optional<std::string> read;
    try {
        read = ReadFilePrefix(path, kFileSize);
    } catch (const FileError& error) {
        unreadFile_ = error;
        throw;
    }
    if (!read) {
        qCDebug(lcFiles).noquote() << "no high-score file" << LoggedPath(path) << "- the table starts empty";
        Reset();
        return;
    }
    const std::string& data = *read;
    std::string padded = data;
    // A 100-byte file fills ranks 1 to 3, gives rank 4 its first 16 bytes and leaves ranks 5 to 10
    // zero.
    padded.resize(kFileSize, '\0'); // what did not arrive stays zero
    for (int i = 0; i < kRanks; ++i) {
        THighScoreEntry::Record record{};
        std::copy_n(padded.begin() + i * THighScoreEntry::kRecordSize, record.size(), record.begin());
        entries_[i].SetBytes(record);
    }
    if (data.size() < kFileSize) {
        qCWarning(lcFiles).noquote() << "high-score file" << LoggedPath(path) << "holds" << data.size()
                                     << "of" << kFileSize << "bytes - the ranks it lacks read as empty";
        // A short file is not recorded in unreadFile_, so Save may still replace it.
        throw FileError::ReadBeyondEnd();
    }
}

std::string HighScoreTable::FileBytes() const
{
    std::string bytes;
    bytes.reserve(kFileSize);
    for (const auto& entry : entries_)
        bytes.append(entry.Bytes().begin(), entry.Bytes().end());
    return bytes;
}

void HighScoreTable::Save(const std::string& path) const
{
    if (unreadFile_ && IsRegularFile(path)) {
        qCWarning(lcFiles).noquote() << "not saving over" << LoggedPath(path)
                                     << "- it could not be read, so it holds scores this table never saw";
        throw *unreadFile_;
    }
    WriteFileAtomically(path, FileBytes());
}

} // namespace brickvault
