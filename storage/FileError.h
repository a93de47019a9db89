#pragma once
// The error raised when a data file cannot be read or written. Its text is
// what the player sees in the error box: what() holds it in English (as the
// log gives it), and the error box shows Source() in the player's language
// with Argument() in its place of "%1".

#include <stdexcept>
#include <string>

namespace brickvault {

class FileError : public std::runtime_error {
public:
    // `source` is a text marked for translation in kFileErrorContext, with
    // "%1" where `argument` goes (or none).
    explicit FileError(const char* source, const std::string& argument = {});

    // "File access denied", "Disk full" or "I/O error <n>" for a system
    // error number.
    static FileError FromErrno(int error);
    static FileError ReadBeyondEnd();              // "Read beyond end of file"
    static FileError UnableToWrite(const std::string& path); // "Unable to write to <path>"

    // The untranslated text with its "%1", and what goes there.
    const char* Source() const { return source_; }
    const std::string& Argument() const { return argument_; }

    // The system error number behind it, 0 when there is none; the log
    // gives its full text, the player sees the short one above.
    int ErrorNumber() const { return errorNumber_; }

private:
    const char* source_;
    std::string argument_;
    int errorNumber_ = 0;
};

// The translation context of the texts above.
inline constexpr const char* kFileErrorContext = "brickvault::FileError";

} // namespace brickvault
