#pragma once
// The game's fixed addresses: the score server new high scores go to, and
// the maker's home page and mail address, opened by the link labels of the
// About box and of the online high-score notice. The code reads them from
// here only; their values are chosen when the game is built
// (BRICKVAULT_SCORE_SERVER, BRICKVAULT_HOME_PAGE, BRICKVAULT_MAIL) and
// defined in FixedAddresses.cpp.

// Scheme, host and optional port of the score server,
// "http://scores.brickvault.example" unless configured otherwise.
extern const char kScoreServerBaseAddress[];

namespace brickvault {

// The maker's name as the links show it.
inline constexpr char kMakerName[] = "Harbrook";

// The home page, where the online high-score list is shown.
extern const char kHomePageAddress[];
// The maker's e-mail address, without "mailto:".
extern const char kMakerEmailAddress[];

} // namespace brickvault
