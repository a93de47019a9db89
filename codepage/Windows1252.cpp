#include "Windows1252.h"

#include <array>

namespace brickvault::windows1252 {

namespace {

// The characters of bytes 0x80 to 0x9F. The five bytes the code page leaves
// undefined keep the control character of their own number.
constexpr std::array<char16_t, 32> kHighControlRange = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

} // namespace

char16_t ToUnicode(std::uint8_t byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControlRange[byte - 0x80];
    return byte;
}

std::optional<std::uint8_t> ByteOf(char32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<std::uint8_t>(character);
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i)
        if (kHighControlRange[i] == character)
            return static_cast<std::uint8_t>(0x80 + i);
    return std::nullopt;
}

std::u16string Decode(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    for (char byte : bytes)
        text += ToUnicode(static_cast<std::uint8_t>(byte));
    return text;
}

std::string Encode(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            // No character outside the basic plane has a byte: the pair
            // (or a stray half of one) is one unknown character.
            if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]))
                ++i;
            bytes += kReplacement;
            continue;
        }
        const auto byte = ByteOf(unit);
        bytes += byte ? static_cast<char>(*byte) : kReplacement;
    }
    return bytes;
}

} // namespace brickvault::windows1252
