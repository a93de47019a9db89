/*
 * Builds the file errors the player sees: each keeps its untranslated text and argument, while
 * what() carries the English text with the argument filled in.
 */
#include "FileError.h"

#include <QtGlobal>

#include <cerrno>

namespace brickvault {

namespace {

std::string Filled(const char* source, const std::string& argument)
{
    // Only the first "%1" is replaced and a text without one is kept whole; for example "Unable to
    // write to %1" with "a.dat" becomes "Unable to write to a.dat".
    std::string text = source;
    if (const std::size_t at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, argument);
    return text;
}

FileError ForErrno(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return FileError(QT_TRANSLATE_NOOP("brickvault::FileError", "File access denied"));
    case ENOSPC:
    case EDQUOT:
        return FileError(QT_TRANSLATE_NOOP("brickvault::FileError", "Disk full"));
    default:
        return FileError(QT_TRANSLATE_NOOP("brickvault::FileError", "I/O error %1"), std::to_string(error));
    }
}

} // namespace

FileError::FileError(const char* source, const std::string& argument)
    : std::runtime_error(Filled(source, argument)), source_(source), argument_(argument)
{
}

FileError FileError::FromErrno(int error)
{
    FileError failure = ForErrno(error);
    // Set after construction, so only errors made here carry a system number; the other factories
    // leave it 0.
    failure.errorNumber_ = error;
    return failure;
}

FileError FileError::ReadBeyondEnd()
{
    return FileError(QT_TRANSLATE_NOOP("brickvault::FileError", "Read beyond end of file"));
}

FileError FileError::UnableToWrite(const std::string& path)
{
    return FileError(QT_TRANSLATE_NOOP("brickvault::FileError", "Unable to write to %1"), path);
}

} // namespace brickvault
