#include "UiLog.h"

namespace brickvault {

Q_LOGGING_CATEGORY(lcUi, "brickvault.ui", QtWarningMsg)

} // namespace brickvault
