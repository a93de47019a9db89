#pragma once
// A new high score goes to the score server as one GET of its script
// (kScriptPath below the server's address) with the query
//   action=add&game=Brickvault&name=NAME&score=SCORE
// NAME and the game's name percent-encoded as Windows-1252 bytes, SCORE a
// plain decimal. Both sides take the path, the keys, the game's name and the
// rules for a name from here.
#include <string_view>

namespace brickvault::protocol {

// The script a submission is sent to, below the server's address.
inline constexpr std::string_view kScriptPath = "/php/score.php/";

// The query's keys, in the order the game writes them, and the one action.
inline constexpr std::string_view kActionKey = "action";
inline constexpr std::string_view kGameKey = "game";
inline constexpr std::string_view kNameKey = "name";
inline constexpr std::string_view kScoreKey = "score";
inline constexpr std::string_view kAddAction = "add";

// The game's name in every submission; the server takes no other.
inline constexpr std::string_view kGameName = "Brickvault";

// A name holds 1 to this many characters: what the name field takes, what
// a line of the high-score file has room for, what the server stores.
inline constexpr int kMaxNameLength = 20;

// Whether a character may stand in a name the server takes: anything but a
// control character (C0, DEL and C1), so that a name never breaks a line of
// a log or a page.
bool IsNameCharacter(char32_t character);

// Whether the name field lets a player type the character: ASCII letters,
// digits and the space, a subset of the characters a name may hold, and
// ones every font and every code page the name passes through have.
bool IsTypedNameCharacter(char32_t character);

} // namespace brickvault::protocol
