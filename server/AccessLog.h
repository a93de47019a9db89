#pragma once
// One line per request on standard error: the Common Log Format, then what
// became of the request in one word, the trusted proxy it came through and
// a submission's name:
//   203.0.113.7 - - [10/Oct/2026:13:55:36 +0000] "GET /php/score.php/?... HTTP/1.0" 200 7 stored via=127.0.0.1 name="Top Player"
// The request line is escaped (quotes, backslashes and bytes outside
// printable ASCII), so a client cannot forge or split log lines; the name
// is UTF-8 in its readable form (see ReadableName), so a grep finds it.
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace brickvault::server {

struct AccessEntry {
    QString client;          // the client's address
    QString proxy;           // the trusted proxy it came through; empty when it came directly
    QByteArray requestLine;  // as far as it came; empty for none
    int status = 0;
    qint64 bodyBytes = 0;    // 0 is written "-"
    QByteArray outcome;      // one word: "stored", "duplicate", ...; empty: the status's word
    std::optional<QString> name; // a submission's name, when it could be read
};

// The outcome words. A submission ends in one of the first group; a
// connection the server would not serve or that never sent a whole request,
// in one of the second; any other request, in the word of its status.
namespace outcome {
inline constexpr char kStored[] = "stored";
inline constexpr char kDuplicate[] = "duplicate";
inline constexpr char kInvalid[] = "invalid";        // 400: not a submission the game sends
inline constexpr char kTooHigh[] = "too-high";       // 400: above --max-score
inline constexpr char kBlocked[] = "blocked";        // 403: from a blocked network
inline constexpr char kRateLimited[] = "rate-limited"; // 429
inline constexpr char kQueueFull[] = "queue-full";   // 503: too many waiting for the database
inline constexpr char kDatabaseTimeout[] = "db-timeout"; // 503: not stored in time
inline constexpr char kDatabaseError[] = "db-error"; // 503: the transaction failed

inline constexpr char kClientLimit[] = "client-limit"; // 503: over --max-connections-per-client
inline constexpr char kServerFull[] = "server-full";   // 503: every place taken, none idle
inline constexpr char kEvicted[] = "evicted";          // 503: idle longest, gave its place to a new one
inline constexpr char kTimeout[] = "timeout";          // 408
inline constexpr char kClientClosed[] = "client-closed"; // 499
} // namespace outcome

// The word for a request the handler gave no word: "ok", "not-found", ...
QByteArray OutcomeOfStatus(int status);

QByteArray AccessLogLine(const AccessEntry& entry, const QDateTime& when);

// The Common Log Format part alone, with its newline.
QByteArray CommonLogLine(const QString& clientAddress, const QDateTime& when,
                         const QByteArray& requestLine, int status, qint64 bodyBytes);

QByteArray EscapedForLog(const QByteArray& text);

} // namespace brickvault::server
