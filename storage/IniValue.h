#pragma once
// How the text after "=" in a settings file becomes a value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brickvault {

inline constexpr std::size_t kMaxIniValueLength = 2047;

// Leading and trailing spaces and tabs removed.
std::string_view TrimBlanks(std::string_view text);

// The raw text after "=" as a text value: trimmed, without one enclosing
// pair of single or double quotes, at most 2047 characters.
std::string IniTextValue(std::string_view raw);

// The text to write after "=" so that IniTextValue gives the value back.
// An ordinary value is written as it is. One with blanks at either end, or
// enclosed in a pair of matching quotes, is put in double quotes, which the
// reader removes again (it removes one pair only). A line feed cannot be
// part of a line and is left out; a carriage return is kept, since the
// reader drops only the one that ends the line.
std::string IniTextForValue(std::string_view value);

// Optional leading spaces, an optional sign, then decimal digits or
// hexadecimal digits after "$", "x" or "0x" (x in either case). Anything
// else, nothing at all, or a number outside the int32 range gives nullopt.
std::optional<std::int32_t> ParseIniInteger(std::string_view text);

} // namespace brickvault
