#pragma once
// Opening a data file for reading: the high-score and settings files, the
// sounds, the music and the animation. Only a regular file is read. The
// open itself never waits (a FIFO without a writer would hold a plain open
// forever), and what was opened is checked on the descriptor, not by its
// name beforehand, so nothing can be put in its place in between.

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/types.h>

namespace brickvault {

class DataFile {
public:
    // Opens path read-only. A folder, FIFO, device or socket under that
    // name leaves the DataFile closed.
    static DataFile Open(const std::string& path);

    DataFile(DataFile&& other) noexcept;
    DataFile& operator=(DataFile&& other) noexcept;
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;
    ~DataFile();

    bool IsOpen() const { return fd_ >= 0; }
    // Why it is closed: the error number of the step that failed, or 0 when
    // the path names something other than a regular file.
    int Error() const { return error_; }
    // The file's size when it was opened.
    std::uint64_t Size() const { return size_; }

    // Reads up to size bytes where the last read ended, again when a signal
    // interrupts it: the number of bytes read, 0 at the end of the file, or
    // -1 with errno set.
    ssize_t Read(void* buffer, std::size_t size) const;

private:
    DataFile() = default;
    void Close();

    int fd_ = -1;
    int error_ = 0;
    std::uint64_t size_ = 0;
};

} // namespace brickvault
