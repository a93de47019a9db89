#include "RegularFile.h"

#include "DataFile.h"

namespace brickvault::audio {

std::optional<std::vector<std::uint8_t>> ReadRegularFile(const std::string& fileName,
                                                         std::size_t maxBytes)
{
    const DataFile file = DataFile::Open(fileName);
    if (!file.IsOpen() || file.Size() > maxBytes)
        return std::nullopt;
    std::vector<std::uint8_t> data;
    data.reserve(static_cast<std::size_t>(file.Size()));
    std::uint8_t chunk[65536];
    // Reads to the real end, not to the size seen at the open: a file that
    // grows meanwhile is still held to the limit.
    for (;;) {
        const ssize_t n = file.Read(chunk, sizeof chunk);
        if (n < 0 || data.size() + static_cast<std::size_t>(n) > maxBytes)
            return std::nullopt;
        if (n == 0)
            return data;
        data.insert(data.end(), chunk, chunk + n);
    }
}

} // namespace brickvault::audio
