#include "RegularFile.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brickvault::audio {

namespace {

// Opens without waiting (a FIFO with no writer would block a plain open),
// then keeps the descriptor only when it is a regular file. Checking the
// opened descriptor rather than the name leaves no gap in which the name
// could be swapped for something else.
int OpenRegularDescriptor(const std::string& fileName, struct stat& info)
{
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    // Back to ordinary blocking reads for the regular file.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

std::FILE* OpenRegularFile(const std::string& fileName)
{
    struct stat info {};
    const int fd = OpenRegularDescriptor(fileName, info);
    if (fd < 0)
        return nullptr;
    std::FILE* file = ::fdopen(fd, "rb");
    if (!file)
        ::close(fd);
    return file;
}

std::optional<std::vector<std::uint8_t>> ReadRegularFile(const std::string& fileName,
                                                         std::size_t maxBytes)
{
    struct stat info {};
    const int fd = OpenRegularDescriptor(fileName, info);
    if (fd < 0)
        return std::nullopt;
    std::optional<std::vector<std::uint8_t>> result;
    if (static_cast<std::uintmax_t>(info.st_size) <= maxBytes) {
        std::vector<std::uint8_t> data;
        data.reserve(static_cast<std::size_t>(info.st_size));
        std::uint8_t chunk[65536];
        bool failed = false;
        // Reads to the real end, not to the size seen at the open: a file
        // that grows meanwhile is still held to the limit.
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 || data.size() + static_cast<std::size_t>(n) > maxBytes) {
                failed = true;
                break;
            }
            if (n == 0)
                break;
            data.insert(data.end(), chunk, chunk + n);
        }
        if (!failed)
            result = std::move(data);
    }
    ::close(fd);
    return result;
}

} // namespace brickvault::audio
