/*
 * Builds the score submission address. The names are turned into Windows-1252 and percent-encoded
 * byte by byte, the protocol's fixed keys and values are joined into a query, and a last pass
 * turns every space into %20.
 */
#include "ScoreRequestUrl.h"

#include "ScoreProtocol.h"
#include "Windows1252.h"

namespace brickvault::net {

namespace {

bool KeptAsIs(unsigned char byte)
{
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')
        || (byte >= '0' && byte <= '9') || byte == ' ';
}

} // namespace

QString EncodeScoreQueryValue(const QString& text)
{
    static const char kHex[] = "0123456789ABCDEF";
    QString out;
    const std::u16string_view units(reinterpret_cast<const char16_t*>(text.utf16()),
                                    std::size_t(text.size()));
    // Each byte becomes one character or three: é, byte 0xE9, becomes "%E9".
    for (char c : brickvault::windows1252::Encode(units)) {
        const auto byte = static_cast<unsigned char>(c);
        if (KeptAsIs(byte)) {
            out += QChar(byte);
        } else {
            out += u'%';
            out += QChar(kHex[byte >> 4]);
            out += QChar(kHex[byte & 0x0F]);
        }
    }
    return out;
}

QString ComposeScoreRequestUrl(const QString& scriptAddress, const QString& playerName,
                               std::int32_t score)
{
    using namespace protocol;
    // Wraps the protocol's ASCII views as QLatin1String so they can be joined into the QString.
    const auto text = [](std::string_view ascii) { return QLatin1String(ascii.data(), qsizetype(ascii.size())); };
    QString url = scriptAddress + u'?' + text(kActionKey) + u'=' + text(kAddAction)
                + u'&' + text(kGameKey) + u'=' + EncodeScoreQueryValue(text(kGameName))
                + u'&' + text(kNameKey) + u'=' + EncodeScoreQueryValue(playerName)
                + u'&' + text(kScoreKey) + u'=' + QString::number(score);
    // The encoder kept spaces so that this one pass handles them, those in scriptAddress included:
    // "Ann Lee" becomes "Ann%20Lee".
    url.replace(u' ', QStringLiteral("%20"));
    return url;
}

} // namespace brickvault::net
