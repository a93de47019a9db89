#pragma once
// Composes the address of one score submission (see ScoreProtocol.h):
//   script + "?action=add&game=Brickvault&name=" + player + "&score=" + score
// The game's and the player's names are percent-encoded (every byte that is
// not an ASCII letter, digit or space becomes "%XX"), then every space in
// the whole text, the script's address included, becomes "%20".
#include <QString>
#include <cstdint>

namespace brickvault::net {

// Percent-encodes the Windows-1252 bytes of text, leaving ASCII letters,
// digits and spaces alone. Characters without such a byte arrive as "?"
// ("%3F").
QString EncodeScoreQueryValue(const QString& text);

// scriptAddress: the score script's whole address, such as
// ScoreScriptAddress() gives.
QString ComposeScoreRequestUrl(const QString& scriptAddress, const QString& playerName,
                               std::int32_t score);

} // namespace brickvault::net
