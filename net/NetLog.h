#pragma once
// The score request's diagnostics under the category brickvault.net:
// warnings on standard error by default, debug lines with
// QT_LOGGING_RULES="brickvault.net.debug=true". The network module, loaded
// into the same process, logs under the same name.
#include <QLoggingCategory>

namespace brickvault::net {

Q_DECLARE_LOGGING_CATEGORY(lcNet)

} // namespace brickvault::net
