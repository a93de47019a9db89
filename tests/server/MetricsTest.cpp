// The access log's line with its outcome, proxy and name, and the counters
// of /metrics in the Prometheus text format.
#include "AccessLog.h"
#include "Metrics.h"

#include <gtest/gtest.h>

using namespace brickvault::server;

namespace {

// AccessLogLine writes the common log format (client, two dashes, the time in UTC, the quoted
// request line, status and body bytes), then an outcome word, via= with the proxy, and the quoted
// name. The request line is kept as it came in, percent-encoding and all, while the name is
// written as UTF-8 with its double quotes escaped by backslashes.
TEST(AccessLog, AddsTheOutcomeTheProxyAndTheNameToTheCommonLogFormat)
{
    // A fixed UTC moment makes the bracketed time text exact, with an offset of +0000.
    const QDateTime when(QDate(2026, 3, 7), QTime(13, 5, 9), Qt::UTC);
    EXPECT_EQ(AccessLogLine(AccessEntry{.client = "203.0.113.7",
                                        .proxy = "127.0.0.1",
                                        .requestLine = "GET /php/score.php/?name=J%F6rg HTTP/1.0",
                                        .status = 200,
                                        .bodyBytes = 7,
                                        .outcome = outcome::kStored,
                                        .name = QStringLiteral("J\u00F6rg \"x\"")},
                            when),
              "203.0.113.7 - - [07/Mar/2026:13:05:09 +0000] \"GET /php/score.php/?name=J%F6rg HTTP/1.0\" 200 7 "
              "stored via=127.0.0.1 name=\"J\xC3\xB6rg \\\"x\\\"\"\n");
    // No word given: the status's; no proxy and no name: left out.
    EXPECT_EQ(AccessLogLine(AccessEntry{.client = "::1", .requestLine = "GET /nowhere HTTP/1.1", .status = 404,
                                        .bodyBytes = 10},
                            when),
              "::1 - - [07/Mar/2026:13:05:09 +0000] \"GET /nowhere HTTP/1.1\" 404 10 not-found\n");
    // A name cannot split the line.
    const QByteArray split = AccessLogLine(
        AccessEntry{.client = "192.0.2.1", .status = 403, .outcome = outcome::kBlocked, .name = QStringLiteral("a\nb")},
        when);
    EXPECT_EQ(split.count('\n'), 1);
    // A body size left unset prints as -, as in the common log format.
    EXPECT_TRUE(split.endsWith(" 403 - blocked name=\"a\\u000ab\"\n")) << split.toStdString();
}

// Count files each entry under its outcome word. Submission words go to submissions_total,
// client-limit to connections_refused_total and timeout to requests_incomplete_total, and every
// entry also counts under its status: the seven 200s and the one 404.
TEST(Metrics, CountsSubmissionsByOutcomeAndRefusalsByCauseAndWritesHistograms)
{
    Metrics metrics;
    for (const char* word : {outcome::kStored, outcome::kStored, outcome::kDuplicate, outcome::kBlocked,
                             outcome::kQueueFull, outcome::kClientLimit, outcome::kTimeout})
        metrics.Count(AccessEntry{.status = 200, .outcome = word});
    metrics.Count(AccessEntry{.status = 404});
    // CountBatch takes a batch's size, its seconds and whether it committed.
    metrics.CountBatch(3, 0.004, true);
    metrics.CountBatch(40, 0.02, true);
    // Sizes 3, 40 and 2 sum to 45. The buckets are cumulative: le=2 holds 1, le=4 holds 2 and
    // le=64 holds 3. This failed batch still counts in the size histogram.
    metrics.CountBatch(2, 1.0, false);
    // The gauges are handed in when rendering, and are not counted; databaseHealthy false renders
    // as database_up 0.
    const QByteArray text = metrics.Render(MetricsGauges{.queueDepth = 5, .queueCapacity = 1024, .openConnections = 9,
                                                         .idleConnections = 4, .maxConnections = 256,
                                                         .databaseHealthy = false, .blockedNetworks = 2});
    // The seconds 0.004 and 0.02 fall under 0.005 and 0.025 respectively; the failed batch adds
    // only to batch_failures_total.
    for (const char* line : {
             "# TYPE brickvault_submissions_total counter\n",
             "brickvault_submissions_total{outcome=\"stored\"} 2\n",
             "brickvault_submissions_total{outcome=\"duplicate\"} 1\n",
             "brickvault_submissions_total{outcome=\"blocked\"} 1\n",
             "brickvault_submissions_total{outcome=\"queue-full\"} 1\n",
             "brickvault_submissions_total{outcome=\"rate-limited\"} 0\n", // every outcome, even at 0
             "brickvault_connections_refused_total{cause=\"client-limit\"} 1\n",
             "brickvault_connections_refused_total{cause=\"server-full\"} 0\n",
             "brickvault_requests_incomplete_total{cause=\"timeout\"} 1\n",
             "brickvault_responses_total{status=\"200\"} 7\n",
             "brickvault_responses_total{status=\"404\"} 1\n",
             "# TYPE brickvault_batch_size histogram\n",
             "brickvault_batch_size_bucket{le=\"2\"} 1\n",
             "brickvault_batch_size_bucket{le=\"4\"} 2\n",
             "brickvault_batch_size_bucket{le=\"64\"} 3\n",
             "brickvault_batch_size_bucket{le=\"+Inf\"} 3\n",
             "brickvault_batch_size_sum 45\n",
             "brickvault_batch_size_count 3\n",
             "brickvault_commit_seconds_bucket{le=\"0.005\"} 1\n",
             "brickvault_commit_seconds_bucket{le=\"0.025\"} 2\n",
             "brickvault_commit_seconds_count 2\n", // a failed transaction is no commit
             "brickvault_batch_failures_total 1\n",
             "brickvault_queue_depth 5\n",
             "brickvault_connections_open 9\n",
             "brickvault_connections_idle 4\n",
             "brickvault_database_up 0\n",
             "brickvault_blocked_networks 2\n",
         })
        EXPECT_TRUE(text.contains(line)) << line << "\nin\n" << text.toStdString();
    // Every sample line is NAME{LABELS} VALUE or NAME VALUE.
    for (const QByteArray& line : text.split('\n'))
        if (!line.isEmpty() && !line.startsWith('#'))
            EXPECT_EQ(line.count(' '), 1) << line.toStdString();
}

} // namespace
