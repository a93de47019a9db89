#include "ScoreRequestUrl.h"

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
    for (char c : text.toLatin1()) {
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

QString ComposeScoreRequestUrl(const QString& baseUrl, const QString& gameName,
                               const QString& playerName, std::int32_t score)
{
    QString url = baseUrl + QStringLiteral("?action=add&game=") + EncodeScoreQueryValue(gameName)
                + QStringLiteral("&name=") + EncodeScoreQueryValue(playerName)
                + QStringLiteral("&score=") + QString::number(score);
    url.replace(u' ', QStringLiteral("%20"));
    return url;
}
