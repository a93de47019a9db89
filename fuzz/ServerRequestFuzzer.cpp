// Feeds any bytes to the score server's request reader, whole and in random
// pieces: how the bytes arrive must not change what is read. A request that
// reads as a score submission must hold a name the game could have sent,
// and sending that name again the game's way must give the same name back.
#include "FuzzCheck.h"
#include "HttpRequestReader.h"
#include "ScoreProtocol.h"
#include "ScoreRequestUrl.h"
#include "Submission.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>

#include <cstdint>
#include <vector>

using namespace brickvault::net;

using namespace brickvault::server;

namespace {

constexpr int kMaxHead = 8192;

struct Outcome {
    HttpRequestReader::State state;
    int failureStatus;
    QByteArray requestLine;
    qsizetype headers;

    bool operator==(const Outcome&) const = default;
};

Outcome Read(const QByteArray& bytes, const std::vector<qsizetype>& pieces)
{
    HttpRequestReader reader(kMaxHead);
    qsizetype at = 0;
    for (qsizetype piece : pieces) {
        reader.Feed(bytes.mid(at, piece));
        at += piece;
    }
    reader.Feed(bytes.mid(at));
    const bool complete = reader.state() == HttpRequestReader::State::Complete;
    return {reader.state(), reader.failureStatus(),
            complete ? reader.request().RequestLine() : QByteArray(),
            complete ? reader.request().headers.size() : 0};
}

void CheckSubmission(const QByteArray& query)
{
    const SubmissionResult result = ParseSubmissionQuery(query);
    FUZZ_CHECK(result.submission.has_value() == result.error.isEmpty());
    if (!result.submission)
        return;
    const QString& name = result.submission->name;
    FUZZ_CHECK(!name.isEmpty() && name.size() <= brickvault::protocol::kMaxNameLength);
    FUZZ_CHECK(result.submission->score >= 0);
    // The query of the game's own address for that name and score.
    const QByteArray again = ComposeScoreRequestUrl(QString(), name, result.submission->score).mid(1).toLatin1();
    const SubmissionResult reread = ParseSubmissionQuery(again);
    FUZZ_CHECK(reread.submission && reread.submission->name == name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    std::vector<qsizetype> pieces;
    for (int i = 0; i < 8 && provider.remaining_bytes() > 0; ++i)
        pieces.push_back(provider.ConsumeIntegralInRange<qsizetype>(0, 64));
    const std::string rest = provider.ConsumeRemainingBytesAsString();
    const QByteArray bytes(rest.data(), qsizetype(rest.size()));

    const Outcome whole = Read(bytes, {});
    FUZZ_CHECK(Read(bytes, pieces) == whole);
    if (whole.state == HttpRequestReader::State::Failed)
        FUZZ_CHECK(whole.failureStatus == 400 || whole.failureStatus == 431 || whole.failureStatus == 505);
    if (whole.state == HttpRequestReader::State::Complete)
        FUZZ_CHECK(whole.requestLine.size() <= kMaxHead);

    // The query of the target, as the server would take it.
    const qsizetype mark = bytes.indexOf('?');
    CheckSubmission(mark < 0 ? bytes : bytes.mid(mark + 1));
    return 0;
}
