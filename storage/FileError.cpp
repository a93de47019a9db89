#include "FileError.h"

#include <cerrno>

namespace brickvault {

FileError FileError::FromErrno(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return FileError("File access denied");
    case ENOSPC:
    case EDQUOT:
        return FileError("Disk full");
    default:
        return FileError("I/O error " + std::to_string(error));
    }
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
