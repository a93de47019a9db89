/*
 * Turns the game's score submission query into a name and a score, or into the reason it is
 * refused. ParseSubmissionQuery splits the query on '&' and puts each value into one of four
 * slots: the value is percent-decoded by PercentDecode, but the score keeps its raw bytes. It then
 * checks action and game against the protocol's constants, decodes the name from Windows-1252 and
 * checks its length and characters, and reads the score with ParseScore. The first check that
 * fails returns its reason at once, so later checks never run.
 */
#include "Submission.h"

#include "ScoreProtocol.h"
#include "Windows1252.h"

#include <QChar>
#include <QList>

#include <algorithm>

namespace brickvault::server {

namespace {

// Returns -1 for any byte that is not a hex digit, which PercentDecode takes as a malformed
// escape.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

SubmissionResult Refuse(const QString& why) { return {std::nullopt, why}; }

// Whether a character leaves a mark on the page: no kind of space (U+0020,
// the no-break U+00A0) and no character that is drawn as nothing (the soft
// hyphen U+00AD and other format characters).
bool Visible(char16_t c)
{
    const QChar character(c);
    const QChar::Category category = character.category();
    return !character.isSpace() && category != QChar::Other_Format && category != QChar::Other_Control
        && category != QChar::Other_NotAssigned;
}

std::optional<std::int32_t> ParseScore(const QByteArray& text)
{
    // Ten digits at most and no leading zero, though a lone "0" passes: "007" is refused, and no
    // text of eleven digits can be within range.
    if (text.isEmpty() || text.size() > 10 || (text.size() > 1 && text[0] == '0'))
        return std::nullopt;
    // Kept in 64 bits, so even "9999999999" fits and the range check after the loop sees the true
    // value.
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > 2147483647)
        return std::nullopt;
    return std::int32_t(value);
}

} // namespace

std::optional<QByteArray> PercentDecode(const QByteArray& value)
{
    QByteArray bytes;
    bytes.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '%') {
            // Two bytes must follow the '%': in "a%4" (size 3, i = 1), i + 2 = 3 reaches the size,
            // so it is refused.
            if (i + 2 >= value.size())
                return std::nullopt;
            const int high = HexValue(value[i + 1]);
            const int low = HexValue(value[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            // "%4A" gives 4 * 16 + 10 = 74. The i += 2, together with the loop's ++i, steps over
            // both hex digits.
            bytes += char(high * 16 + low);
            i += 2;
        } else {
            // A literal '+' can only arrive as "%2B"; a bare one always becomes a space.
            bytes += c == '+' ? ' ' : c;
        }
    }
    return bytes;
}

SubmissionResult ParseSubmissionQuery(const QByteArray& query)
{
    std::optional<QByteArray> action, game, name, score;
    // The empty parts are kept, so a trailing or doubled '&' leaves a part without '=', which is
    // refused.
    for (const QByteArray& pair : query.split('&')) {
        // Only the first '=' splits the part: "name=a=b" gives the value "a=b".
        const qsizetype equals = pair.indexOf('=');
        if (equals < 0)
            return Refuse(QStringLiteral("a query part without \"=\""));
        const QByteArray key = pair.left(equals);
        const std::string_view keyText(key.constData(), std::size_t(key.size()));
        std::optional<QByteArray>* slot = keyText == protocol::kActionKey ? &action
                                        : keyText == protocol::kGameKey   ? &game
                                        : keyText == protocol::kNameKey   ? &name
                                        : keyText == protocol::kScoreKey  ? &score
                                                                          : nullptr;
        if (!slot)
            return Refuse(QStringLiteral("unknown key ") + QString::fromLatin1(key.left(40)));
        // A repeated key is refused even when both values are the same.
        if (slot->has_value())
            return Refuse(QStringLiteral("repeated key ") + QString::fromLatin1(key));
        const QByteArray raw = pair.mid(equals + 1);
        // The score is decoded here too, so a malformed escape in it is refused before its raw
        // bytes are kept.
        const auto decoded = PercentDecode(raw);
        if (!decoded)
            return Refuse(QStringLiteral("bad percent-encoding in ") + QString::fromLatin1(key));
        // The score is read as sent: its digits are never encoded, so an
        // encoded one ("%35") is no score the game made.
        *slot = slot == &score ? raw : *decoded;
    }
    if (!action || !game || !name || !score)
        return Refuse(QStringLiteral("missing key: action, game, name and score are needed"));
    if (std::string_view(action->constData(), std::size_t(action->size())) != protocol::kAddAction)
        return Refuse(QStringLiteral("unknown action"));
    if (std::string_view(game->constData(), std::size_t(game->size())) != protocol::kGameName)
        return Refuse(QStringLiteral("unknown game"));

    // The length check that follows counts the UTF-16 units of the decoded text, not the bytes
    // that were sent.
    const std::u16string text = brickvault::windows1252::Decode(std::string_view(name->constData(), std::size_t(name->size())));
    if (text.empty())
        return Refuse(QStringLiteral("empty name"));
    if (text.size() > std::size_t(protocol::kMaxNameLength))
        return Refuse(QStringLiteral("name longer than %1 characters").arg(protocol::kMaxNameLength));
    for (char16_t c : text)
        if (!protocol::IsNameCharacter(c))
            return Refuse(QStringLiteral("control character in name"));
    // A name of spaces alone shows as an empty cell.
    if (std::none_of(text.begin(), text.end(), Visible))
        return Refuse(QStringLiteral("name without a visible character"));

    const auto points = ParseScore(*score);
    if (!points)
        return Refuse(QStringLiteral("score is not a number from 0 to 2147483647"));
    // An empty error marks success.
    return {Submission{QString::fromStdU16String(text), *points}, QString()};
}

} // namespace brickvault::server
