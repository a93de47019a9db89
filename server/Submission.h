#pragma once
// The score submission the game sends, as the query of a GET (see
// ScoreProtocol.h):
//   action=add&game=Brickvault&name=NAME&score=SCORE
// NAME is percent-encoded Windows-1252 (the game encodes every byte but
// ASCII letters, digits and spaces, and spaces as %20); it must decode to 1
// to 20 characters, each one a name may hold, at least one of them
// visible (not only spaces or invisible characters). SCORE is a plain decimal
// from 0 to 2147483647 without sign or leading zeros, its digits written as
// they are (not percent-encoded). Each of the four keys
// comes exactly once and no other key is allowed.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace brickvault::server {

struct Submission {
    QString name;
    std::int32_t score = 0;
};

struct SubmissionResult {
    std::optional<Submission> submission;
    QString error; // why it was refused, for the answer and the tests
};

SubmissionResult ParseSubmissionQuery(const QByteArray& query);

// Percent-decodes a query value to bytes; "+" is a space as in any form
// submission. Empty when a "%" is not followed by two hex digits.
std::optional<QByteArray> PercentDecode(const QByteArray& value);

} // namespace brickvault::server
