#pragma once
// Whole-file reads and writes of the two data files, with failures raised as
// FileError.

#include <cstddef>
#include <string>
#include <string_view>

namespace brickvault {

// True when path names an existing regular file (after following links).
bool IsRegularFile(const std::string& path);

// Reads at most `limit` bytes from the start of the file, opened read-only.
// Stops early at the end of the file; the caller decides whether that is an
// error. Throws FileError when the file cannot be opened or read.
std::string ReadFilePrefix(const std::string& path, std::size_t limit);
std::string ReadWholeFile(const std::string& path);

// Replaces the file's contents with `contents` so that a failure at any step
// leaves the previous file whole: the data goes to a temporary file beside
// it, is flushed to disk, and is then renamed over the old file. An existing
// file that is not writable, or whose owner removed all its write bits, is
// refused with "File access denied" even where the rename could replace it.
// Throws FileError with the text of the first failing step's error number.
void WriteFileAtomically(const std::string& path, std::string_view contents);

} // namespace brickvault
