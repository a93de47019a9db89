// What the game and the score server agree on about a name: which
// characters it may hold, and which of them a player may type.
#include "ScoreProtocol.h"

#include <gtest/gtest.h>

#include <string_view>

using namespace brickvault::protocol;

namespace {

TEST(ScoreProtocol, NameHoldsAnythingButControlCharacters)
{
    struct Case {
        char32_t character;
        bool allowed;
    };
    // C0 controls, DEL and the C1 range 0x80 to 0x9F are refused; from 0xA0 (no-break space)
    // upward everything passes, including characters beyond the BMP.
    const Case cases[] = {
        {U'\0', false},   {U'\t', false},   {0x1F, false},    {U' ', true},     {U'A', true},
        {U'~', true},     {0x7F, false},    {0x80, false},    {0x81, false},    {0x9F, false},
        {0xA0, true},     {U'\u00F6', true}, {U'\u20AC', true}, {U'\u4E2D', true}, {0x1F600, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNameCharacter(c.character), c.allowed) << std::hex << std::uint32_t(c.character);
}

TEST(ScoreProtocol, PlayerTypesAsciiLettersDigitsAndSpaceOnly)
{
    // Goes through all of ASCII, so any extra character that is accepted, punctuation for example,
    // is caught.
    for (char32_t c = 0; c < 0x80; ++c) {
        const bool expected = c == U' ' || (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z')
                           || (c >= U'a' && c <= U'z');
        EXPECT_EQ(IsTypedNameCharacter(c), expected) << std::hex << std::uint32_t(c);
    }
    // Letters outside ASCII, fullwidth A included, are not typeable even though IsNameCharacter
    // takes them.
    for (char32_t c : {char32_t(0x80), char32_t(0xA0), U'\u00C4', U'\u00F6', U'\u20AC', U'\uFF21',
                       char32_t(0x1F600)})
        EXPECT_FALSE(IsTypedNameCharacter(c)) << std::hex << std::uint32_t(c);
}

TEST(ScoreProtocol, WhatAPlayerTypesTheServerTakes)
{
    // Subset check over the first 0x3000 code points: each typeable character must also be a valid
    // name character.
    for (char32_t c = 0; c < 0x3000; ++c) {
        if (IsTypedNameCharacter(c)) {
            EXPECT_TRUE(IsNameCharacter(c)) << std::hex << std::uint32_t(c);
        }
    }
}

} // namespace
