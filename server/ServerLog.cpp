/*
 * Defines the server's diagnostic logging category, with warnings and above enabled by default.
 */
#include "ServerLog.h"

namespace brickvault::server {

Q_LOGGING_CATEGORY(lcServer, "brickvault.server", QtWarningMsg)

} // namespace brickvault::server
