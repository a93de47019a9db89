/*
 * Defines brickvault.audio with only warnings and above enabled by default.
 */
#include "AudioLog.h"

namespace brickvault::audio {

Q_LOGGING_CATEGORY(lcAudio, "brickvault.audio", QtWarningMsg)

} // namespace brickvault::audio
