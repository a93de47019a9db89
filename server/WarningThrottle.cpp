/*
 * Limits log lines per key. Add lets a key's first line through, and after that one line per
 * interval; it counts the lines it leaves out and keeps the last of them. Flush reports those
 * counts and empties the table.
 */
#include "WarningThrottle.h"

WarningThrottle::WarningThrottle(std::chrono::milliseconds interval, Clock clock)
    : interval_(interval), clock_(std::move(clock))
{
}

std::optional<QString> WarningThrottle::Add(const QString& key, const QString& text)
{
    const auto now = clock_();
    const auto found = seen_.find(key);
    if (found == seen_.end()) {
        seen_.insert(key, Seen{now, 0, QString()});
        return text;
    }
    Seen& seen = *found;
    // With an interval of 1000 ms and lines at 0, 300 and 700 ms, the first goes out and two are
    // left out. At 1200 ms the line goes out with "(and 2 more…)", and the window restarts at
    // 1200.
    if (now - seen.shownAt < interval_) {
        ++seen.leftOut;
        seen.lastLeftOut = text;
        return std::nullopt;
    }
    const int leftOut = seen.leftOut;
    seen = Seen{now, 0, QString()};
    if (leftOut == 0)
        return text;
    return text + QStringLiteral(" (and %1 more like it since the last one shown)").arg(leftOut);
}

QStringList WarningThrottle::Flush()
{
    QStringList lines;
    for (auto it = seen_.cbegin(); it != seen_.cend(); ++it)
        if (it->leftOut > 0)
            lines.append(it->lastLeftOut
                         + QStringLiteral(" (the last of %1 like it since the last one shown)").arg(it->leftOut));
    // After the clear, any key's next line passes at once.
    seen_.clear();
    // Sorted, because QHash order is arbitrary.
    lines.sort();
    return lines;
}
