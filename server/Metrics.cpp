/*
 * Counts answered requests and database transactions on the event loop's thread and renders them,
 * with gauges handed in at scrape time, as Prometheus text. Count files each access entry by
 * status, and also under the one labelled family whose fixed word list holds its outcome.
 * Histogram keeps per-bound counts, and Render makes them cumulative. Each fixed word is rendered,
 * with 0 if never seen, so its series exists from the first scrape.
 */
#include "Metrics.h"

#include <algorithm>
#include <cmath>

namespace brickvault::server {

namespace {

// The outcome words Count files as submissions; Render also lists each of them, with 0 until first
// seen.
const QList<QByteArray>& SubmissionOutcomes()
{
    static const QList<QByteArray> words = {outcome::kStored,      outcome::kDuplicate,     outcome::kInvalid,
                                            outcome::kTooHigh,     outcome::kBlocked,       outcome::kRateLimited,
                                            outcome::kQueueFull,   outcome::kDatabaseTimeout, outcome::kDatabaseError};
    return words;
}

// Causes of connections answered 503 without being served.
const QList<QByteArray>& RefusalCauses()
{
    static const QList<QByteArray> words = {outcome::kClientLimit, outcome::kServerFull, outcome::kEvicted};
    return words;
}

// Causes of connections closed before their request was whole.
const QList<QByteArray>& IncompleteCauses()
{
    static const QList<QByteArray> words = {outcome::kTimeout, outcome::kClientClosed};
    return words;
}

// The text format writes infinities as +Inf and -Inf; 12 significant digits keep a sum such as
// 0.1234567891 whole, where 6 would give 0.123457.
QByteArray Number(double value)
{
    if (std::isinf(value))
        return value > 0 ? "+Inf" : "-Inf";
    return QByteArray::number(value, 'g', 12);
}

// The HELP and TYPE lines that open a metric family.
QByteArray Head(const QByteArray& name, const QByteArray& type, const QByteArray& help)
{
    return "# HELP " + name + ' ' + help + "\n# TYPE " + name + ' ' + type + '\n';
}

// Each word in always is inserted, with 0 where counts lacks it; QMap then orders the lines by
// word, and words outside always still show if counts has them.
QByteArray Labelled(const QByteArray& name, const QByteArray& label, const QMap<QByteArray, std::uint64_t>& counts,
                    const QList<QByteArray>& always)
{
    QMap<QByteArray, std::uint64_t> all = counts;
    for (const QByteArray& word : always)
        all.insert(word, counts.value(word));
    QByteArray out;
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        out += name + '{' + label + "=\"" + it.key() + "\"} " + QByteArray::number(quint64(it.value())) + '\n';
    return out;
}

QByteArray Gauge(const QByteArray& name, const QByteArray& help, double value)
{
    return Head(name, "gauge", help) + name + ' ' + Number(value) + '\n';
}

} // namespace

// counts_ gets one zero per bound; lower_bound in Observe needs the bounds in ascending order.
Histogram::Histogram(std::vector<double> bounds) : bounds_(std::move(bounds)), counts_(bounds_.size(), 0) {}

void Histogram::Observe(double value)
{
    // The first bound not below value is the smallest bucket whose le holds it: with bounds 1, 2,
    // 4 a value of 2 goes to bound 2 and a 3 to bound 4.
    const auto bound = std::lower_bound(bounds_.begin(), bounds_.end(), value);
    // A value above the last bound fills no per-bound count; count_ still takes it, and count_ is
    // the +Inf bucket.
    if (bound != bounds_.end())
        ++counts_[std::size_t(bound - bounds_.begin())];
    ++count_;
    sum_ += value;
}

QByteArray Histogram::Render(const QByteArray& name) const
{
    QByteArray out;
    std::uint64_t cumulative = 0;
    // The running sum turns per-bound counts into the cumulative ones the format wants: per-bound
    // 1, 0, 2 render as 1, 1, 3.
    for (std::size_t i = 0; i < bounds_.size(); ++i) {
        cumulative += counts_[i];
        out += name + "_bucket{le=\"" + Number(bounds_[i]) + "\"} " + QByteArray::number(quint64(cumulative)) + '\n';
    }
    out += name + "_bucket{le=\"+Inf\"} " + QByteArray::number(quint64(count_)) + '\n';
    out += name + "_sum " + Number(sum_) + '\n';
    out += name + "_count " + QByteArray::number(quint64(count_)) + '\n';
    return out;
}

Metrics::Metrics()
    : batchSizes_({1, 2, 4, 8, 16, 32, 64, 128, 256, 512}),
      commitSeconds_({0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025, 0.05, 0.1, 0.25, 0.5, 1, 2.5})
{
}

void Metrics::Count(const AccessEntry& entry)
{
    ++responses_[entry.status];
    // The three lists share no word, so at most one family counts an outcome; an outcome in none
    // counts only by status.
    if (SubmissionOutcomes().contains(entry.outcome))
        ++submissions_[entry.outcome];
    else if (RefusalCauses().contains(entry.outcome))
        ++refused_[entry.outcome];
    else if (IncompleteCauses().contains(entry.outcome))
        ++incomplete_[entry.outcome];
}

void Metrics::CountBatch(int size, double seconds, bool committed)
{
    // Failed transactions are observed too, so batch_size covers every transaction while
    // commit_seconds covers only committed ones.
    batchSizes_.Observe(size);
    if (committed)
        commitSeconds_.Observe(seconds);
    else
        ++failedBatches_;
}

QByteArray Metrics::Render(const MetricsGauges& gauges) const
{
    QByteArray out;
    out += Head("brickvault_submissions_total", "counter",
                "Submissions answered, by outcome: stored, duplicate (already stored), refused (invalid, "
                "too-high, blocked, rate-limited) or 503 (queue-full, db-timeout, db-error).");
    out += Labelled("brickvault_submissions_total", "outcome", submissions_, SubmissionOutcomes());
    out += Head("brickvault_connections_refused_total", "counter",
                "Connections answered 503 without being served, by cause: client-limit, server-full, "
                "evicted (idle longest, closed to make room).");
    out += Labelled("brickvault_connections_refused_total", "cause", refused_, RefusalCauses());
    out += Head("brickvault_requests_incomplete_total", "counter",
                "Connections closed before their request was whole, by cause: timeout (408), client-closed (499).");
    out += Labelled("brickvault_requests_incomplete_total", "cause", incomplete_, IncompleteCauses());
    out += Head("brickvault_responses_total", "counter", "Answers and logged closes, by HTTP status.");
    // A status shows only once it has been counted; no zero lines are written for statuses.
    for (auto it = responses_.cbegin(); it != responses_.cend(); ++it)
        out += "brickvault_responses_total{status=\"" + QByteArray::number(it.key()) + "\"} "
             + QByteArray::number(quint64(it.value())) + '\n';
    out += Head("brickvault_batch_size", "histogram",
                "Submissions per database transaction (one commit for all of them).");
    out += batchSizes_.Render("brickvault_batch_size");
    out += Head("brickvault_commit_seconds", "histogram",
                "Time of a committed transaction of submissions, from its start to its commit on disk.");
    out += commitSeconds_.Render("brickvault_commit_seconds");
    out += Head("brickvault_batch_failures_total", "counter", "Transactions of submissions that failed.");
    out += "brickvault_batch_failures_total " + QByteArray::number(quint64(failedBatches_)) + '\n';
    out += Gauge("brickvault_queue_depth", "Submissions waiting for the database now.", gauges.queueDepth);
    out += Gauge("brickvault_queue_capacity", "Submissions that may wait at once; more get 503 queue-full.",
                 gauges.queueCapacity);
    out += Gauge("brickvault_connections_open", "Connections open now.", gauges.openConnections);
    out += Gauge("brickvault_connections_idle", "Open connections waiting for their client now.",
                 gauges.idleConnections);
    out += Gauge("brickvault_connections_max", "Connections that may be open at once.", gauges.maxConnections);
    out += Gauge("brickvault_database_up", "1 while the database takes scores, as /healthz says.",
                 gauges.databaseHealthy ? 1 : 0);
    out += Gauge("brickvault_blocked_networks", "Networks whose submissions are refused.", gauges.blockedNetworks);
    return out;
}

} // namespace brickvault::server
