#include "AudioLog.h"

Q_LOGGING_CATEGORY(lcAudio, "brickvault.audio", QtWarningMsg)
