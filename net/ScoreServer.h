#pragma once
// The score server: its address (kScoreServerBaseAddress, chosen when the
// game is built), the script new scores go to, and whether this build has
// an online list at all.
#include "FixedAddresses.h"

#include <string_view>

// The score script on that server; a new score is a GET of this path with
// the keys action, game, name and score.
inline constexpr const char* kScoreScriptPath = "/php/score.php/";

namespace brickvault {

// Whether a score server base address names a real server. A build that
// still carries a placeholder has no online list to send to: no address at
// all, or a host under one of the names reserved for examples and tests
// (.example, .invalid, .test, and example.com, .net, .org), in any letter
// case and with or without the root's trailing dot.
bool HasOnlineScoreList(std::string_view baseAddress);

// The same for the address this build was made with.
bool BuildHasOnlineScoreList();

} // namespace brickvault
