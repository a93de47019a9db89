#pragma once
// Access keys of menu items: an item keeps the key it has; an item without
// one gets the first letter of its caption that no other item of its menu
// uses yet.

#include <QAction>
#include <QList>
#include <QString>

namespace brickvault {

// The caption with "&" before the first of its letters not in `taken`.
QString WithAccessKey(const QString& caption, const QString& taken);

// The access key letter of a marked caption (lower case), or a null QChar.
QChar AccessKeyOf(const QString& markedCaption);

// The caption without its access-key marker.
QString PlainCaption(const QString& markedCaption);

// Gives `item` the caption, marked with the first letter that the other
// actions of `siblings` leave free; a caption with its own "&" keeps it.
void SetItemCaption(QAction* item, const QList<QAction*>& siblings, const QString& caption);

} // namespace brickvault
