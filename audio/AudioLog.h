#pragma once
// The sound's diagnostics under the category brickvault.audio: warnings on
// standard error by default, debug lines with
// QT_LOGGING_RULES="brickvault.audio.debug=true". Only ever written from
// ordinary threads, never from the audio thread, and never per buffer.
#include <QLoggingCategory>

namespace brickvault::audio {

Q_DECLARE_LOGGING_CATEGORY(lcAudio)

} // namespace brickvault::audio
