#pragma once
// The online high-score list as one HTML page: no scripts, every name
// escaped, readable on a phone and a desktop, in the game's colours.
#include "ScoreLists.h"

#include <QByteArray>
#include <QString>

namespace brickvault::server {

QByteArray RenderScorePage(const ScoreLists& lists);

// Text made safe for HTML element content and attribute values.
QString HtmlEscaped(const QString& text);

} // namespace brickvault::server
