#pragma once
// The maker's fixed addresses, opened by the link labels of the About box and
// of the online high-score notice. The code reads them from here only; their
// values are chosen when the game is built (BRICKVAULT_HOME_PAGE,
// BRICKVAULT_MAIL) and defined in addresses/FixedAddresses.cpp.

namespace brickvault {

// The maker's name as the links show it.
inline constexpr char kMakerName[] = "Harbrook";

// The home page, where the online high-score list is shown.
extern const char kHomePageAddress[];
// The maker's e-mail address, without "mailto:".
extern const char kMakerEmailAddress[];

} // namespace brickvault
