#pragma once
// The score server this build sends new high scores to: the address of its
// score script, and whether this build has an online list at all. The
// server's address (kScoreServerBaseAddress) is chosen when the game is
// built.
#include "FixedAddresses.h"

#include <string>
#include <string_view>

namespace brickvault::net {

// The score script on this build's server, where a new score is sent:
// the server's address followed by the script's path.
std::string ScoreScriptAddress();

// Whether a score server base address names a real server. A build that
// still carries a placeholder has no online list to send to: no address
// that parses as an http or https one, or a host under one of the names
// reserved for examples and tests (.example, .invalid, .test, and
// example.com, .net, .org), in any letter case and with or without the
// root's trailing dot.
bool HasOnlineScoreList(std::string_view baseAddress);

// The same for the address this build was made with.
bool BuildHasOnlineScoreList();

} // namespace brickvault::net
