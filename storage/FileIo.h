#pragma once
// Whole-file reads and writes of the two data files, with failures raised as
// FileError.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brickvault {

// True when path names an existing regular file (after following links).
bool IsRegularFile(const std::string& path);

// Reads at most `limit` bytes from the start of the file, opened read-only.
// Stops early at the end of the file; the caller decides whether that is an
// error. Nothing when no regular file is there: none at all, or a folder, a
// FIFO or a device under its name, which is found out from what the open
// gave, without waiting. Throws FileError when a regular file is there but
// cannot be opened or read.
std::optional<std::string> ReadFilePrefix(const std::string& path, std::size_t limit);
// The whole file, likewise. `spareCapacity` bytes are reserved beyond its
// size, so a caller that edits the text a little does not make the string
// reallocate (which would briefly hold it twice).
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t spareCapacity = 0);

// Receives a file's contents piece by piece.
using ByteSink = std::function<void(std::string_view)>;
// Produces a file's contents into a sink, so a large file never has to be
// held in memory a second time as one string.
using ContentProducer = std::function<void(const ByteSink&)>;

// Replaces the file's contents so that a failure at any step leaves the
// previous file whole: the data goes to a temporary file beside it, is
// flushed to disk, and is then renamed over the old file, which keeps the
// old file's permission bits (and owner, where allowed). Temporary files
// that killed saves of the same file left behind are removed first.
//
// When the folder does not let us create the temporary file but the file
// itself exists and is writable (a file we own in a folder we do not), the
// file is overwritten in place instead, then cut to its new length and
// flushed to disk.
//
// A symbolic link is saved through: its final target is the file replaced,
// the temporary file goes into the target's folder, and the link stays as
// it is. A link whose target does not exist fails with the error of
// following it, and nothing is created.
//
// An existing file that is not writable, or whose owner removed all its
// write bits, is refused with "File access denied" even where the rename
// could replace it. Throws FileError with the text of the first failing
// step's error number.
void WriteFileAtomically(const std::string& path, std::string_view contents);
void WriteFileAtomically(const std::string& path, const ContentProducer& produce);

} // namespace brickvault
