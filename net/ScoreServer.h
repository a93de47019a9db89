#pragma once
// The one place that names the score server. The host sits under the
// reserved .example domain until the project runs a score server of its own.
inline constexpr const char* kScoreServerBaseUrl =
    "http://scores.brickvault.example/php/score.php/";
