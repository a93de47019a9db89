#pragma once
// The one place that names the score server. The host sits under the
// reserved .example domain until the project runs a score server of its own.
inline constexpr const char* kScoreServerBaseAddress = "http://scores.brickvault.example";

// The score script on that server; a new score is a GET of this path with
// the keys action, game, name and score.
inline constexpr const char* kScoreScriptPath = "/php/score.php/";
