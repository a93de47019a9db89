#pragma once
// The one place the program reads the score server's address from. Its
// value is chosen when the game is built (BRICKVAULT_SCORE_SERVER) and is
// defined in addresses/FixedAddresses.cpp: scheme, host and optional port,
// "http://scores.brickvault.example" unless configured otherwise.
extern const char kScoreServerBaseAddress[];

// The score script on that server; a new score is a GET of this path with
// the keys action, game, name and score.
inline constexpr const char* kScoreScriptPath = "/php/score.php/";
