#pragma once
// The error raised when a data file cannot be read or written. Its text is
// what the player sees in the error box.

#include <stdexcept>
#include <string>

namespace brickvault {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // "File access denied", "Disk full" or "I/O error <n>" for a system
    // error number.
    static FileError FromErrno(int error);
    static FileError ReadBeyondEnd();              // "Read beyond end of file"
    static FileError UnableToWrite(const std::string& path); // "Unable to write to <path>"

    // The system error number behind it, 0 when there is none; the log
    // gives its full text, the player sees the short one above.
    int ErrorNumber() const { return errorNumber_; }

private:
    int errorNumber_ = 0;
};

} // namespace brickvault
