#pragma once
// The data files' diagnostics under the category brickvault.files:
// warnings on standard error by default, debug lines with
// QT_LOGGING_RULES="brickvault.files.debug=true".
#include <QLoggingCategory>

#include <string>

Q_DECLARE_LOGGING_CATEGORY(lcFiles)

namespace brickvault {

// path as the log shows it: made absolute, so a line says which folder was
// meant even when the program was started from another one.
QString LoggedPath(const std::string& path);

} // namespace brickvault
