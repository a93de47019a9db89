#pragma once
// The counters the server keeps for /metrics, written in the Prometheus
// text format. Everything here lives on the event loop's thread: the
// access log's entries and the database worker's batches are counted as
// they are handed over there.
#include "AccessLog.h"

#include <QByteArray>
#include <QList>
#include <QMap>

#include <cstdint>
#include <vector>

namespace brickvault::server {

// A Prometheus histogram: counts of observations at or below each bound.
class Histogram {
public:
    explicit Histogram(std::vector<double> bounds);
    void Observe(double value);
    // The _bucket, _sum and _count lines of the family name.
    QByteArray Render(const QByteArray& name) const;

private:
    std::vector<double> bounds_;
    std::vector<std::uint64_t> counts_; // per bound, not cumulative
    std::uint64_t count_ = 0;
    double sum_ = 0;
};

// What the server knows at the moment of the scrape.
struct MetricsGauges {
    int queueDepth = 0;      // submissions waiting for the database
    int queueCapacity = 0;
    int openConnections = 0;
    int idleConnections = 0; // of those, waiting for their client
    int maxConnections = 0;
    bool databaseHealthy = true;
    int blockedNetworks = 0;
};

class Metrics {
public:
    Metrics();

    // One answered (or abandoned) request, as the access log has it.
    void Count(const AccessEntry& entry);
    // One transaction of submissions.
    void CountBatch(int size, double seconds, bool committed);

    QByteArray Render(const MetricsGauges& gauges) const;

private:
    QMap<QByteArray, std::uint64_t> submissions_; // by outcome word
    QMap<QByteArray, std::uint64_t> refused_;     // connections, by cause
    QMap<QByteArray, std::uint64_t> incomplete_;  // requests never whole, by cause
    QMap<int, std::uint64_t> responses_;          // by status
    Histogram batchSizes_;
    Histogram commitSeconds_;
    std::uint64_t failedBatches_ = 0;
};

} // namespace brickvault::server
