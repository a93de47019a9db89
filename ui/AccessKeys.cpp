/*
 * Marks menu captions with an "&" before their access key. SetItemCaption gathers the keys the
 * other actions already use via AccessKeyOf, then lets WithAccessKey mark the first free letter or
 * digit, unless the caption already carries its own "&".
 */
#include "AccessKeys.h"

namespace brickvault {

QString WithAccessKey(const QString& caption, const QString& taken)
{
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The comparison is on the lower-case form, matching the lower-case keys AccessKeyOf
        // returns, so "Open" and "options" compete for the same key o.
        const QChar c = caption[i].toLower();
        if (c.isLetterOrNumber() && !taken.contains(c))
            return caption.left(i) + '&' + caption.mid(i);
    }
    // With no free letter or digit, the caption is returned unmarked; for example, "Go" when g and
    // o are both taken.
    return caption;
}

QChar AccessKeyOf(const QString& markedCaption)
{
    const qsizetype at = markedCaption.indexOf('&');
    if (at < 0 || at + 1 >= markedCaption.size())
        return {};
    return markedCaption[at + 1].toLower();
}

QString PlainCaption(const QString& markedCaption)
{
    QString plain = markedCaption;
    return plain.remove('&');
}

void SetItemCaption(QAction* item, const QList<QAction*>& siblings, const QString& caption)
{
    QString taken;
    for (const QAction* other : siblings)
        if (other != item && !AccessKeyOf(other->text()).isNull())
            taken += AccessKeyOf(other->text());
    // A caption that marks its own key (a translation may) keeps it.
    item->setText(AccessKeyOf(caption).isNull() ? WithAccessKey(caption, taken) : caption);
}

} // namespace brickvault
