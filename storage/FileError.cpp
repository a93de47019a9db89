#include "FileError.h"

#include <cerrno>

namespace brickvault {

namespace {

std::string TextFor(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return "File access denied";
    case ENOSPC:
    case EDQUOT:
        return "Disk full";
    default:
        return "I/O error " + std::to_string(error);
    }
}

} // namespace

FileError FileError::FromErrno(int error)
{
    FileError failure(TextFor(error));
    failure.errorNumber_ = error;
    return failure;
}

FileError FileError::ReadBeyondEnd()
{
    return FileError("Read beyond end of file");
}

FileError FileError::UnableToWrite(const std::string& path)
{
    return FileError("Unable to write to " + path);
}

} // namespace brickvault
