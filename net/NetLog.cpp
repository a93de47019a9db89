/*
 * Defines the category lcNet, with warnings and above enabled by default.
 */
#include "NetLog.h"

namespace brickvault::net {

Q_LOGGING_CATEGORY(lcNet, "brickvault.net", QtWarningMsg)

} // namespace brickvault::net
