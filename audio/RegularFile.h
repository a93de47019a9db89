#pragma once
// Reading the sound and music files. Only regular files are read: a FIFO,
// a device or a directory under one of their names would block the program
// or never end, so it counts as a file that is not there.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brickvault::audio {

// The whole contents of a regular file of at most maxBytes bytes; nothing
// when the file cannot be read, is not a regular file or is larger.
std::optional<std::vector<std::uint8_t>> ReadRegularFile(const std::string& fileName,
                                                         std::size_t maxBytes);

} // namespace brickvault::audio
