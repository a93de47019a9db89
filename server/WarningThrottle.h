#pragma once
// Keeps a failing database from flooding the log. Warnings are grouped by
// a key (what failed, and how), not by their text, which may carry numbers
// that change every time. Of one key, a line is let through at most once
// per interval; the ones left out are counted, and the count goes with the
// next line of the same key, or with Flush() once that failure is over.
#include <QHash>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

class WarningThrottle {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit WarningThrottle(std::chrono::milliseconds interval,
                             Clock clock = [] { return std::chrono::steady_clock::now(); });

    // The line to log for a warning, or nothing when it is left out.
    std::optional<QString> Add(const QString& key, const QString& text);
    // For every key with warnings left out since its last line: a line
    // that says how many, with the text of the last one. Then forgets them.
    QStringList Flush();

private:
    struct Seen {
        std::chrono::steady_clock::time_point shownAt;
        int leftOut = 0;
        QString lastLeftOut;
    };

    std::chrono::milliseconds interval_;
    Clock clock_;
    QHash<QString, Seen> seen_;
};
