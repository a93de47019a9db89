#pragma once
// The maker's fixed addresses, opened by the link labels of the About box and
// of the online high-score notice. Kept here and nowhere else.

namespace brickvault {

// The maker's name as the links show it.
inline constexpr char kMakerName[] = "Harbrook";

inline constexpr char kHomePageAddress[] = "http://www.harbrook.example/";
inline constexpr char kMakerEmailAddress[] = "harbrook@harbrook.example";

} // namespace brickvault
