#pragma once
// Windows-1252, the 8-bit code page of every text the game stores or sends:
// the names in the high-score file, the settings file's texts and the score
// request. Plain C++ on UTF-16 text, so any program that reads these bytes
// can share it.
//
// Bytes 0x00-0x7F are ASCII and 0xA0-0xFF equal their code points. In
// 0x80-0x9F most bytes are typographic characters (0x80 is the euro sign);
// the five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) stand for the control characters of the same number, so every byte
// survives a decode and encode unchanged.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brickvault::windows1252 {

// What a character written as a byte becomes when encoding fails.
inline constexpr char kReplacement = '?';

// The Unicode character of one byte; every byte has one, in the basic plane.
char16_t ToUnicode(std::uint8_t byte);

// The byte of one Unicode character, or nothing when the code page lacks it.
std::optional<std::uint8_t> ByteOf(char32_t character);

// Bytes to UTF-16 text, one character per byte.
std::u16string Decode(std::string_view bytes);

// UTF-16 text to bytes, one byte per character. A character the code page
// lacks becomes "?", one "?" also for a character written as a surrogate
// pair, and for a surrogate that is not part of a pair.
std::string Encode(std::u16string_view text);

} // namespace brickvault::windows1252
