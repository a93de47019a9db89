#pragma once
// Composes the address of one score submission:
//   base + "?action=add&game=" + game + "&name=" + player + "&score=" + score
// The game and player names are percent-encoded (every byte that is not an
// ASCII letter, digit or space becomes "%XX"), then every space in the whole
// text, the base address included, becomes "%20".
#include <QString>
#include <cstdint>

// Percent-encodes the Windows-1252 bytes of text, leaving ASCII letters,
// digits and spaces alone. Characters without such a byte arrive as "?"
// ("%3F").
QString EncodeScoreQueryValue(const QString& text);

QString ComposeScoreRequestUrl(const QString& baseUrl, const QString& gameName,
                               const QString& playerName, std::int32_t score);
