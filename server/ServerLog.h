#pragma once
// The server's diagnostics (not its access log): warnings on standard error
// under the category brickvault.server.
#include <QLoggingCategory>

namespace brickvault::server {

Q_DECLARE_LOGGING_CATEGORY(lcServer)

} // namespace brickvault::server
