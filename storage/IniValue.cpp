/*
 * Turns the raw text after "=" into values and back. Text values are trimmed and lose one
 * enclosing pair of quotes, and IniTextForValue adds double quotes just where that stripping would
 * otherwise change the value. Integers are parsed as decimal or hexadecimal with an exact int32
 * range check. The helpers in the unnamed namespace classify single characters for the trimming
 * and for the digit loop.
 */
#include "IniValue.h"

#include <limits>

namespace brickvault {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

int DigitValue(char c, int base)
{
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    // A digit that is not valid in the base also gives -1, so 'a' in base 10 (value 10) is refused
    // like any other character.
    return value < base ? value : -1;
}

} // namespace

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string IniTextValue(std::string_view raw)
{
    std::string_view value = TrimBlanks(raw);
    if (value.size() >= 2 && value.front() == value.back()
        && (value.front() == '"' || value.front() == '\'')) {
        value.remove_prefix(1);
        value.remove_suffix(1);
    }
    return std::string(value.substr(0, kMaxIniValueLength));
}

std::string IniTextForValue(std::string_view value)
{
    std::string text;
    text.reserve(value.size() + 2);
    for (char c : value)
        if (c != '\n')
            text += c;
    const bool blankAtAnEnd = !text.empty() && (IsBlank(text.front()) || IsBlank(text.back()));
    const bool quoted = text.size() >= 2 && text.front() == text.back()
        && (text.front() == '"' || text.front() == '\'');
    // Example: " a" is written as "\" a\"" and 'x' in single quotes is wrapped in double quotes,
    // so the reader's one unwrapping gives back exactly " a" and 'x' in single quotes.
    if (blankAtAnEnd || quoted)
        return '"' + text + '"';
    return text;
}

std::optional<std::int32_t> ParseIniInteger(std::string_view text)
{
    // Only spaces are skipped, and only in front; a trailing space or tab is not a digit, so it
    // makes the whole text nullopt.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);

    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    int base = 10;
    if (!text.empty() && (text.front() == '$' || text.front() == 'x' || text.front() == 'X')) {
        base = 16;
        text.remove_prefix(1);
    } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    // "-", "$", "x" or "0x" with nothing after leaves the text empty, so it is refused here.
    if (text.empty())
        return std::nullopt;

    // Accumulate the magnitude; stop as soon as it cannot fit any more.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (char c : text) {
        const int digit = DigitValue(c, base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        // Stopping once past kLimit keeps the int64 from overflowing however many digits follow;
        // kLimit is 2147483648 so that "-2147483648" still passes.
        if (magnitude > kLimit)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // Only a positive magnitude of exactly kLimit is refused here; the same magnitude with a minus
    // sign gives the int32 minimum.
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace brickvault
