/*
 * Defines the files logging category and the absolute path form its lines show.
 */
#include "FilesLog.h"

#include <filesystem>
#include <system_error>

Q_LOGGING_CATEGORY(lcFiles, "brickvault.files", QtWarningMsg)

namespace brickvault {

QString LoggedPath(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // When absolute fails, the path is logged as given.
    return QString::fromStdString(error ? path : absolute.lexically_normal().string());
}

} // namespace brickvault
