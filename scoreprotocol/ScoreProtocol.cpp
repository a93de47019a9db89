/*
 * Holds the name character rules: a stored name may hold anything but C0, DEL and C1 controls,
 * while typing is limited to ASCII letters, digits and the space.
 */
#include "ScoreProtocol.h"

namespace brickvault::protocol {

bool IsNameCharacter(char32_t character)
{
    return character >= 0x20 && !(character >= 0x7F && character <= 0x9F);
}

bool IsTypedNameCharacter(char32_t character)
{
    return character == U' ' || (character >= U'0' && character <= U'9')
        || (character >= U'A' && character <= U'Z') || (character >= U'a' && character <= U'z');
}

} // namespace brickvault::protocol
