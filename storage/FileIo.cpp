#include "FileIo.h"

#include "FileError.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace brickvault {
namespace {

// Closes a descriptor on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { if (fd_ >= 0) ::close(fd_); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closes now so that a failing close can be reported.
    int Close() { const int fd = fd_; fd_ = -1; return ::close(fd); }

private:
    int fd_;
};

[[noreturn]] void ThrowErrno(int error)
{
    throw FileError::FromErrno(error);
}

// Refuses to replace a file that must not be written. access() alone is not
// enough: for root it ignores the mode bits, and the rename would then
// silently replace a file its owner marked read-only.
void CheckReplaceable(const std::string& path, const struct stat& existing)
{
    if (::access(path.c_str(), W_OK) != 0)
        ThrowErrno(errno);
    if (S_ISREG(existing.st_mode) && (existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        ThrowErrno(EACCES);
}

void WriteAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno(errno);
        }
        if (written == 0) // no progress and no error number: out of space
            ThrowErrno(ENOSPC);
        data.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Makes the rename itself durable; a failure here loses nothing already
// renamed, so it is not reported.
void SyncDirectoryOf(const std::string& path)
{
    std::string dir = std::filesystem::path(path).parent_path().string();
    if (dir.empty())
        dir = ".";
    FileDescriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        ::fsync(fd.get());
}

} // namespace

bool IsRegularFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string ReadFilePrefix(const std::string& path, std::size_t limit)
{
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        ThrowErrno(errno);
    std::string data;
    char chunk[4096];
    while (data.size() < limit) {
        const std::size_t wanted = std::min(sizeof chunk, limit - data.size());
        const ssize_t n = ::read(fd.get(), chunk, wanted);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno(errno);
        }
        if (n == 0)
            break;
        data.append(chunk, static_cast<std::size_t>(n));
    }
    return data;
}

std::string ReadWholeFile(const std::string& path)
{
    return ReadFilePrefix(path, std::string::npos);
}

void WriteFileAtomically(const std::string& path, std::string_view contents)
{
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists)
        CheckReplaceable(path, existing);

    // One name per process; a leftover from a killed run is simply replaced.
    const std::string temp = path + ".tmp" + std::to_string(::getpid());
    ::unlink(temp.c_str());
    FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.get() < 0)
        ThrowErrno(errno);
    try {
        if (exists) // keep the old file's permissions; not worth failing over
            ::fchmod(fd.get(), existing.st_mode & 07777);
        WriteAll(fd.get(), contents);
        if (::fsync(fd.get()) != 0 || fd.Close() != 0)
            ThrowErrno(errno);
        if (::rename(temp.c_str(), path.c_str()) != 0)
            ThrowErrno(errno);
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    SyncDirectoryOf(path);
}

} // namespace brickvault
