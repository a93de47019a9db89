/*
 * Opens a path without blocking, checks with fstat on that same descriptor that it is a regular
 * file, then restores blocking reads and records its size. Any failure leaves the object closed,
 * with the saved errno. The object owns the descriptor: a move hands it over and leaves the source
 * at -1, and the destructor closes it.
 */
#include "DataFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace brickvault {

DataFile DataFile::Open(const std::string& path)
{
    DataFile file;
    file.fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file.fd_ < 0) {
        file.error_ = errno;
        return file;
    }
    struct stat info {};
    if (::fstat(file.fd_, &info) != 0) {
        file.error_ = errno;
        file.Close();
        return file;
    }
    if (!S_ISREG(info.st_mode)) {
        file.Close();
        return file;
    }
    // Back to ordinary blocking reads for the regular file.
    const int flags = ::fcntl(file.fd_, F_GETFL);
    if (flags < 0 || ::fcntl(file.fd_, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        file.error_ = errno;
        file.Close();
        return file;
    }
    // The size comes from the same fstat, so it describes the descriptor that was checked.
    file.size_ = static_cast<std::uint64_t>(info.st_size);
    return file;
}

DataFile::DataFile(DataFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), error_(other.error_), size_(other.size_)
{
}

DataFile& DataFile::operator=(DataFile&& other) noexcept
{
    if (this != &other) {
        // Close first so the old descriptor is not leaked; the self-check keeps a self-move from
        // closing the descriptor it keeps.
        Close();
        fd_ = std::exchange(other.fd_, -1);
        error_ = other.error_;
        size_ = other.size_;
    }
    return *this;
}

DataFile::~DataFile()
{
    Close();
}

void DataFile::Close()
{
    if (fd_ >= 0)
        ::close(fd_);
    // Resetting to -1 makes a second Close, such as the destructor's after a failed Open, do
    // nothing.
    fd_ = -1;
}

ssize_t DataFile::Read(void* buffer, std::size_t size) const
{
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, size);
        // errno is read only when n is -1; any error other than EINTR goes back with errno intact.
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

} // namespace brickvault
