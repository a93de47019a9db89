#pragma once
// The same lists as the page, for programs:
//   {"generatedAt":"2026-12-01T10:00:00Z",
//    "allTime":[{"rank":1,"name":"...","score":123,"date":"2026-11-30T18:02:11Z"}, ...],
//    "last7Days":[...], "today":[...]}
#include "ScoreLists.h"

#include <QByteArray>

namespace brickvault::server {

QByteArray RenderScoreJson(const ScoreLists& lists);

} // namespace brickvault::server
