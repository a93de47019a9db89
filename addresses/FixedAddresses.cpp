// The values of the game's fixed addresses. They are chosen when the game is
// built and come from the generated BuildAddresses.h; this file is the only
// one that differs between builds for different score servers.
#include "FixedAddresses.h"

#include "BuildAddresses.h"

const char kScoreServerBaseAddress[] = BRICKVAULT_SCORE_SERVER_BASE;

namespace brickvault {

const char kHomePageAddress[] = BRICKVAULT_HOME_PAGE_ADDRESS;
const char kMakerEmailAddress[] = BRICKVAULT_MAIL_ADDRESS;

} // namespace brickvault
