#include "ReadableName.h"

#include <QChar>
#include <QList>

namespace brickvault::server {

namespace {

bool ShownAsItIs(char32_t c)
{
    // U+0020 is shown as itself, even though its category is Separator_Space, which is escaped
    // below.
    if (c == U' ')
        return true;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return true;
    }
}

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

QString ReadableName(const QString& name)
{
    QString out = QStringLiteral("\"");
    // The loop walks code points, so a character beyond the BMP is one c and gets a single \U
    // escape.
    for (const char32_t c : name.toUcs4()) {
        if (c == U'\\' || c == U'"') {
            out += u'\\';
            out += QChar(char16_t(c));
        } else if (ShownAsItIs(c)) {
            out += QString::fromUcs4(&c, 1);
        } else if (c <= 0xFFFF) {
            out += QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
        } else {
            out += QStringLiteral("\\U%1").arg(uint(c), 8, 16, QLatin1Char('0'));
        }
    }
    return out + u'"';
}

std::optional<QString> ParseReadableName(const QString& text)
{
    if (text.size() < 2 || !text.startsWith(u'"') || !text.endsWith(u'"'))
        return std::nullopt;
    QString name;
    // inner excludes both quotes, so "\"a\\\"" ends in a lone backslash and fails at the check
    // below.
    const QStringView inner = QStringView(text).mid(1, text.size() - 2);
    for (qsizetype i = 0; i < inner.size(); ++i) {
        const QChar c = inner[i];
        if (c == u'"')
            return std::nullopt; // a quote inside must be escaped
        if (c != u'\\') {
            name += c;
            continue;
        }
        if (++i >= inner.size())
            return std::nullopt;
        const QChar kind = inner[i];
        if (kind == u'\\' || kind == u'"') {
            name += kind;
            continue;
        }
        // \x with two digits is accepted even though ReadableName never writes it.
        const int digits = kind == u'u' ? 4 : kind == u'U' ? 8 : kind == u'x' ? 2 : 0;
        // i points at the escape letter, so its digits run from i+1 to i+digits and must all lie
        // inside inner.
        if (digits == 0 || i + digits >= inner.size())
            return std::nullopt;
        uint value = 0;
        for (int d = 1; d <= digits; ++d) {
            const int digit = HexDigit(inner[i + d]);
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + uint(digit);
        }
        i += digits;
        // Values above U+10FFFF and lone surrogates are refused.
        if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return std::nullopt;
        const char32_t code = value;
        name += QString::fromUcs4(&code, 1);
    }
    return name;
}

std::optional<QString> NameArgument(const QString& text, QString* why)
{
    if (!text.startsWith(u'"'))
        return text;
    const auto parsed = ParseReadableName(text);
    if (!parsed && why)
        *why = QStringLiteral("a name that starts with a double quote is read as the list shows names, "
                              "in double quotes with \\\\, \\\" and \\uXXXX escapes; this one is not: %1")
                   .arg(text);
    return parsed;
}

} // namespace brickvault::server
