// Feeds any bytes to the response reader whole, one byte at a time and in
// random pieces: how the bytes arrive must not change what is read, before
// or after the peer closes the connection, and a kept field never holds
// more than a line keeps.
#include "FuzzCheck.h"
#include "HttpResponseReader.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>

#include <cstdint>
#include <random>
#include <vector>

using namespace brickvault::net;

namespace {

struct Outcome {
    HttpResponseReader::Phase phase;
    int status;
    int linesDone;
    QByteArray location;
    qint64 contentLength;
    qint64 bodyBytes;

    bool operator==(const Outcome&) const = default;
};

Outcome OutcomeOf(const HttpResponseReader& reader)
{
    return {reader.phase(), reader.status(), reader.linesDone(), reader.location(),
            reader.contentLength(), reader.bodyBytes()};
}

void CheckSane(const Outcome& outcome, qsizetype responseSize)
{
    FUZZ_CHECK(outcome.status >= 0);
    FUZZ_CHECK(outcome.linesDone >= 0 && outcome.linesDone <= responseSize + 1);
    FUZZ_CHECK(outcome.bodyBytes >= 0 && outcome.bodyBytes <= responseSize);
    FUZZ_CHECK(outcome.contentLength >= -1);
    if (outcome.contentLength >= 0)
        FUZZ_CHECK(outcome.bodyBytes <= outcome.contentLength);
    FUZZ_CHECK(outcome.location.size() < HttpResponseReader::kMaxLineKept);
}

// The outcome once all pieces arrived, and again after the close.
std::pair<Outcome, Outcome> Read(const QByteArray& response, const std::vector<qsizetype>& pieces)
{
    HttpResponseReader reader;
    qsizetype at = 0;
    for (qsizetype piece : pieces) {
        reader.Feed(response.constData() + at, piece);
        at += piece;
    }
    FUZZ_CHECK(at == response.size());
    const Outcome open = OutcomeOf(reader);
    reader.PeerClosed();
    FUZZ_CHECK(reader.complete());
    return {open, OutcomeOf(reader)};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::uint32_t chunkingSeed = input.ConsumeIntegral<std::uint32_t>();
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    const QByteArray response(bytes.data(), static_cast<qsizetype>(bytes.size()));

    const auto whole = Read(response, {response.size()});
    CheckSane(whole.first, response.size());
    CheckSane(whole.second, response.size());

    std::vector<qsizetype> single(static_cast<std::size_t>(response.size()), 1);
    FUZZ_CHECK(Read(response, single) == whole);

    std::minstd_rand random(chunkingSeed);
    for (int round = 0; round < 3; ++round) {
        std::vector<qsizetype> pieces;
        for (qsizetype left = response.size(); left > 0;) {
            // Mostly short pieces, now and then an empty one or a long one.
            const qsizetype limit = (random() % 4 == 0) ? left : std::min<qsizetype>(left, 16);
            const qsizetype piece = static_cast<qsizetype>(random() % (limit + 1));
            pieces.push_back(piece);
            left -= piece;
        }
        FUZZ_CHECK(Read(response, pieces) == whole);
    }
    return 0;
}
