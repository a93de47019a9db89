#include "FileIo.h"

#include "DataFile.h"
#include "FileError.h"
#include "FilesLog.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <cstdlib>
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

// Collects small pieces into large writes.
class BufferedWriter {
public:
    explicit BufferedWriter(int fd) : fd_(fd) { buffer_.reserve(kBufferSize); }

    void Put(std::string_view piece)
    {
        written_ += piece.size();
        if (buffer_.size() + piece.size() > kBufferSize) {
            Flush();
            if (piece.size() >= kBufferSize) {
                WriteAll(fd_, piece);
                return;
            }
        }
        buffer_.append(piece);
    }
    void Flush()
    {
        WriteAll(fd_, buffer_);
        buffer_.clear();
    }
    std::size_t Written() const { return written_; }

private:
    static constexpr std::size_t kBufferSize = 64 * 1024;
    int fd_;
    std::string buffer_;
    std::size_t written_ = 0;
};

// Produces the contents into fd and returns how many bytes were written.
std::size_t WriteContents(int fd, const ContentProducer& produce)
{
    BufferedWriter writer(fd);
    produce([&](std::string_view piece) { writer.Put(piece); });
    writer.Flush();
    return writer.Written();
}

// The file a save of path has to replace. A symbolic link (players keep
// their files in a folder of their own and link them here) is followed to
// its end, through chains and relative links, because renaming over the
// link would replace the link itself and leave its target unwritten. A
// link that leads nowhere is refused rather than turned into a file.
std::string FileToReplace(const std::string& path)
{
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
        return path;
    char target[PATH_MAX];
    if (::realpath(path.c_str(), target) == nullptr)
        ThrowErrno(errno);
    return target;
}

std::string DirectoryOf(const std::string& path)
{
    std::string dir = std::filesystem::path(path).parent_path().string();
    return dir.empty() ? "." : dir;
}

// Makes the rename itself durable; a failure here loses nothing already
// renamed, so it is not reported.
void SyncDirectoryOf(const std::string& path)
{
    FileDescriptor fd(::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        ::fsync(fd.get());
}

std::string TemporaryPrefix(const std::string& path)
{
    return std::filesystem::path(path).filename().string() + ".tmp";
}

// The process number in the name of one of our temporary files for path,
// or 0 when the name is not one of them.
pid_t TemporaryFileOwner(const std::string& name, const std::string& prefix)
{
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
        return 0;
    const std::string digits = name.substr(prefix.size());
    if (digits.size() > 9 || !std::all_of(digits.begin(), digits.end(),
                                          [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return static_cast<pid_t>(std::stol(digits));
}

// Removes temporary files that saves of the same file, killed before their
// rename, left behind. A file of a process that still runs is left alone:
// another copy of the program may be saving right now.
void RemoveLeftoverTemporaries(const std::string& path)
{
    const std::string prefix = TemporaryPrefix(path);
    std::error_code error;
    std::filesystem::directory_iterator entries(DirectoryOf(path), error);
    if (error)
        return;
    for (const auto& entry : entries) {
        const pid_t owner = TemporaryFileOwner(entry.path().filename().string(), prefix);
        if (owner <= 0 || !entry.is_regular_file(error))
            continue;
        const bool ownerGone = owner == ::getpid()
            || (::kill(owner, 0) != 0 && errno == ESRCH);
        if (ownerGone)
            ::unlink(entry.path().c_str());
    }
}

// Overwrites the file's bytes and then cuts it to the new length. Writing
// over the old bytes before truncating means a file that does not grow
// needs no new disk space, so a full disk cannot empty it.
void WriteInPlace(const std::string& path, const ContentProducer& produce)
{
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
    if (fd.get() < 0)
        ThrowErrno(errno);
    const std::size_t size = WriteContents(fd.get(), produce);
    if (::ftruncate(fd.get(), static_cast<off_t>(size)) != 0 || ::fsync(fd.get()) != 0
        || fd.Close() != 0)
        ThrowErrno(errno);
}

// The log's words for why a file operation failed: the system's own text
// where there is an error number.
const char* Reason(const FileError& error)
{
    return error.ErrorNumber() != 0 ? std::strerror(error.ErrorNumber()) : error.what();
}

std::optional<std::string> ReadUpToOrThrow(const std::string& path, std::size_t limit,
                                           std::size_t spareCapacity)
{
    const DataFile file = DataFile::Open(path);
    if (!file.IsOpen()) {
        // The name is looked at only to tell a regular file that cannot be
        // opened (an error) from no regular file at all (nothing to read).
        if (file.Error() == 0 || !IsRegularFile(path))
            return std::nullopt;
        ThrowErrno(file.Error());
    }
    std::string data;
    data.reserve(std::min(limit, static_cast<std::size_t>(file.Size())) + spareCapacity);
    char chunk[64 * 1024];
    while (data.size() < limit) {
        const std::size_t wanted = std::min(sizeof chunk, limit - data.size());
        const ssize_t n = file.Read(chunk, wanted);
        if (n < 0)
            ThrowErrno(errno);
        if (n == 0)
            break;
        data.append(chunk, static_cast<std::size_t>(n));
    }
    return data;
}

std::optional<std::string> ReadUpTo(const std::string& path, std::size_t limit,
                                    std::size_t spareCapacity)
{
    try {
        return ReadUpToOrThrow(path, limit, spareCapacity);
    } catch (const FileError& error) {
        qCWarning(lcFiles).noquote() << "cannot read" << LoggedPath(path) << "-" << Reason(error);
        throw;
    }
}

} // namespace

bool IsRegularFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::string> ReadFilePrefix(const std::string& path, std::size_t limit)
{
    return ReadUpTo(path, limit, 0);
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t spareCapacity)
{
    return ReadUpTo(path, std::string::npos, spareCapacity);
}

void WriteFileAtomically(const std::string& path, std::string_view contents)
{
    WriteFileAtomically(path, [contents](const ByteSink& put) { put(contents); });
}

namespace {

void WriteAtomicallyOrThrow(const std::string& requestedPath, const ContentProducer& produce)
{
    const std::string path = FileToReplace(requestedPath);
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists)
        CheckReplaceable(path, existing);

    RemoveLeftoverTemporaries(path);
    const std::string temp = path + ".tmp" + std::to_string(::getpid());
    FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.get() < 0) {
        const int error = errno;
        // The folder refuses new files, but the file itself may be ours to
        // write: a plain overwrite still works there.
        if (exists && S_ISREG(existing.st_mode) && (error == EACCES || error == EPERM)) {
            WriteInPlace(path, produce);
            return;
        }
        ThrowErrno(error);
    }
    try {
        if (exists) { // keep the old file's owner and mode; not worth failing over
            if (::fchown(fd.get(), existing.st_uid, existing.st_gid) != 0) {
                // only root may give a file away; the mode is kept all the same
            }
            ::fchmod(fd.get(), existing.st_mode & 07777);
        }
        WriteContents(fd.get(), produce);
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

} // namespace

void WriteFileAtomically(const std::string& path, const ContentProducer& produce)
{
    try {
        WriteAtomicallyOrThrow(path, produce);
    } catch (const FileError& error) {
        qCWarning(lcFiles).noquote() << "cannot save" << LoggedPath(path) << "-" << Reason(error);
        throw;
    }
}

} // namespace brickvault
