#include "ServerLog.h"

Q_LOGGING_CATEGORY(lcServer, "brickvault.server", QtWarningMsg)
