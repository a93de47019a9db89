#include "NetLog.h"

Q_LOGGING_CATEGORY(lcNet, "brickvault.net", QtWarningMsg)
