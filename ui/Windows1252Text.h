#pragma once
// The game's 8-bit texts (names, settings) as the Qt strings the windows
// show and edit, through the Windows-1252 code page.

#include <QString>

#include <string>
#include <string_view>

namespace brickvault {

QString FromWindows1252(std::string_view bytes);

// A character without a Windows-1252 byte becomes "?".
std::string ToWindows1252(const QString& text);

} // namespace brickvault
