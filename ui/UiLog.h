#pragma once
// The window layer's log category, "brickvault.ui": warnings by default,
// debug lines with QT_LOGGING_RULES="brickvault.ui.debug=true".

#include <QLoggingCategory>

namespace brickvault {

Q_DECLARE_LOGGING_CATEGORY(lcUi)

} // namespace brickvault
