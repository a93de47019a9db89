#include "DatabaseWorker.h"

#include "BatchDecision.h"
#include "ServerLog.h"

#include <QDateTime>

#include <future>

namespace brickvault::server {

DatabaseWorker::DatabaseWorker(OpenStore open, DatabaseWorkerLimits limits, Clock clock)
    : open_(std::move(open)), limits_(limits), clock_(std::move(clock))
{
    sweep_.setInterval(std::max(10, limits_.maxWaitMs / 10));
    connect(&sweep_, &QTimer::timeout, this, &DatabaseWorker::SweepTimedOut);
}

DatabaseWorker::~DatabaseWorker() { Stop(); }

void DatabaseWorker::Start()
{
    std::promise<Snapshot> started;
    std::future<Snapshot> first = started.get_future();
    // The thread owns the promise: it may still be inside set_value when
    // this thread has its answer and returns.
    thread_ = std::thread([this, started = std::move(started)]() mutable {
        try {
            store_ = open_();
            Snapshot snapshot{ReadLists(), store_->BlockedNetworks()};
            lastChange_ = store_->LastChange();
            lastRefresh_ = SteadyClock::now();
            nextChangePoll_ = lastRefresh_ + std::chrono::milliseconds(limits_.changePollMs);
            nextCountSweep_ = lastRefresh_;
            started.set_value(std::move(snapshot));
        } catch (...) {
            store_.reset();
            started.set_exception(std::current_exception());
            return;
        }
        Run();
        store_.reset();
    });
    Snapshot snapshot;
    try {
        snapshot = first.get();
    } catch (...) {
        thread_.join();
        throw;
    }
    lists_ = std::move(snapshot.lists);
    ++listsVersion_;
    listsAge_.start();
    SetBlocked(snapshot.blocked);
}

void DatabaseWorker::Stop()
{
    if (!thread_.joinable())
        return;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    sweep_.stop();
}

bool DatabaseWorker::Submit(const ScoreRecord& record, Done done)
{
    {
        const std::lock_guard lock(mutex_);
        if (int(queue_.size()) >= limits_.maxWaiting)
            return false;
        queue_.push_back({record, std::move(done),
                          SteadyClock::now() + std::chrono::milliseconds(limits_.maxWaitMs)});
    }
    wake_.notify_one();
    if (!sweep_.isActive())
        sweep_.start();
    return true;
}

int DatabaseWorker::waiting()
{
    const std::lock_guard lock(mutex_);
    return int(queue_.size());
}

void DatabaseWorker::SweepTimedOut()
{
    // Those at the front waited longest; the worker has not taken them.
    std::deque<Pending> late;
    {
        const std::lock_guard lock(mutex_);
        const auto now = SteadyClock::now();
        while (!queue_.empty() && queue_.front().deadline <= now) {
            late.push_back(std::move(queue_.front()));
            queue_.pop_front();
        }
        if (queue_.empty())
            sweep_.stop();
    }
    for (Pending& pending : late)
        pending.done(Outcome::TimedOut);
}

void DatabaseWorker::WantFreshLists()
{
    if (freshListsAsked_ || listsAge_.elapsed() < limits_.refreshIntervalMs)
        return;
    freshListsAsked_ = true;
    {
        const std::lock_guard lock(mutex_);
        listsWanted_ = true;
    }
    wake_.notify_one();
}

bool DatabaseWorker::Healthy()
{
    // The answer is what was found before this request: a write asked for
    // now comes too late for it.
    const bool healthy = !writeFailed_ && !readFailed_;
    if (!lastProbeAsked_.isValid() || lastProbeAsked_.elapsed() >= 1000) {
        lastProbeAsked_.start();
        {
            const std::lock_guard lock(mutex_);
            probeWanted_ = true;
        }
        wake_.notify_one();
    }
    return healthy;
}

void DatabaseWorker::Run()
{
    const auto refreshInterval = std::chrono::milliseconds(limits_.refreshIntervalMs);
    std::unique_lock lock(mutex_);
    while (true) {
        const auto refreshAt = lastRefresh_ + refreshInterval;
        const auto ready = [&] {
            const auto now = SteadyClock::now();
            return stopping_ || !queue_.empty() || probeWanted_ || (listsWanted_ && now >= refreshAt)
                || now >= nextChangePoll_ || now >= nextCountSweep_;
        };
        auto wakeAt = std::min(nextChangePoll_, nextCountSweep_);
        if (listsWanted_)
            wakeAt = std::min(wakeAt, refreshAt);
        wake_.wait_until(lock, wakeAt, ready);
        if (stopping_)
            return;

        std::deque<Pending> batch, late;
        const auto now = SteadyClock::now();
        while (!queue_.empty() && int(batch.size()) < limits_.maxBatch) {
            (queue_.front().deadline <= now ? late : batch).push_back(std::move(queue_.front()));
            queue_.pop_front();
        }
        bool refresh = listsWanted_ && now >= refreshAt;
        if (refresh)
            listsWanted_ = false;
        const bool probe = probeWanted_;
        probeWanted_ = false;
        const bool poll = now >= nextChangePoll_;
        const bool sweepCounts = now >= nextCountSweep_;
        lock.unlock();

        if (!late.empty())
            Answer(late, std::vector<Outcome>(late.size(), Outcome::TimedOut));
        if (!batch.empty())
            StoreBatch(batch);
        if (poll)
            LookForChanges();
        if (sweepCounts)
            SweepCounts();
        if (refresh)
            RefreshLists();
        if (probe)
            ProbeWrite();
        lock.lock();
    }
}

void DatabaseWorker::StoreBatch(std::deque<Pending>& batch)
{
    QList<ScoreRecord> records;
    records.reserve(qsizetype(batch.size()));
    for (const Pending& pending : batch)
        records.append(pending.record);
    std::vector<Outcome> outcomes;
    outcomes.reserve(batch.size());
    bool anyStored = false;
    bool committed = false;
    const auto began = SteadyClock::now();
    try {
        const QList<StoreOutcome> stored = store_->AddAll(
            records, StoreRules{limits_.duplicateWindowSeconds, limits_.maxPerMinute});
        committed = true;
        // A commit shows as well that the database answers again.
        writeFailed_ = false;
        readFailed_ = false;
        lastCommit_ = SteadyClock::now();
        WarningsOver();
        for (const StoreOutcome s : stored) {
            outcomes.push_back(s == StoreOutcome::Stored      ? Outcome::Stored
                               : s == StoreOutcome::Duplicate ? Outcome::AlreadyStored
                                                              : Outcome::RateLimited);
            anyStored = anyStored || s == StoreOutcome::Stored;
        }
    } catch (const DatabaseError& error) {
        writeFailed_ = true;
        Warn(QStringLiteral("storing scores"), QStringLiteral("storing %1 score(s) failed").arg(records.size()),
             error);
        outcomes.assign(batch.size(), Outcome::Failed);
    }
    Answer(batch, outcomes, std::chrono::duration<double>(SteadyClock::now() - began).count(), committed);
    if (anyStored) {
        const std::lock_guard lock(mutex_);
        listsWanted_ = true;
    }
}

void DatabaseWorker::LookForChanges()
{
    nextChangePoll_ = SteadyClock::now() + std::chrono::milliseconds(limits_.changePollMs);
    QList<OperatorChange> changes;
    try {
        changes = store_->ChangesAfter(lastChange_);
    } catch (const DatabaseError& error) {
        Warn(QStringLiteral("reading operator changes"), QStringLiteral("reading the operators' changes failed"),
             error);
        return;
    }
    if (changes.isEmpty())
        return;
    lastChange_ = changes.last().id;
    ReadBlocked();
    // Removed scores leave the page now, not at the next submission.
    RefreshLists();
    // Said after the blocks and the lists are handed over: from the moment
    // the log says a change was seen, the server answers with it.
    for (const OperatorChange& change : changes)
        Say(QStringLiteral("operator change %1, made %2: %3")
                .arg(change.id)
                .arg(QDateTime::fromSecsSinceEpoch(change.changedAt, Qt::UTC)
                         .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'")),
                     change.what));
}

void DatabaseWorker::ReadBlocked()
{
    QStringList networks;
    try {
        networks = store_->BlockedNetworks();
    } catch (const DatabaseError& error) {
        Warn(QStringLiteral("reading blocks"), QStringLiteral("reading the blocked networks failed"), error);
        return;
    }
    QMetaObject::invokeMethod(this, [this, networks] { SetBlocked(networks); }, Qt::QueuedConnection);
}

void DatabaseWorker::SetBlocked(const QStringList& networks)
{
    if (networks == blockedTexts_)
        return;
    blockedTexts_ = networks;
    NetworkSet blocked;
    for (const QString& text : networks) {
        QString why;
        if (const auto network = ParseNetwork(text, NetworkRules{}, &why))
            blocked.Add(*network);
        else
            qCWarning(lcServer).noquote() << QStringLiteral("a blocked network that is none is left out: ") + why;
    }
    blocked_ = blocked;
}

void DatabaseWorker::SweepCounts()
{
    nextCountSweep_ = SteadyClock::now() + std::chrono::milliseconds(limits_.countSweepMs);
    try {
        store_->ForgetCountsBefore(clock_() / 1000 - 2 * kRateWindowSeconds);
    } catch (const DatabaseError& error) {
        Warn(QStringLiteral("forgetting counts"), QStringLiteral("forgetting old submission counts failed"), error);
    }
}

void DatabaseWorker::Say(const QString& text)
{
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            if (notice_)
                notice_(text);
        },
        Qt::QueuedConnection);
}

void DatabaseWorker::Answer(std::deque<Pending>& batch, const std::vector<Outcome>& outcomes, double batchSeconds,
                            bool committed)
{
    // One event for the whole batch; done runs on the loop's thread.
    auto answers = std::make_shared<std::vector<std::pair<Done, Outcome>>>();
    answers->reserve(batch.size());
    for (std::size_t i = 0; i < batch.size(); ++i)
        answers->emplace_back(std::move(batch[i].done), outcomes[i]);
    QMetaObject::invokeMethod(
        this,
        [this, answers, batchSeconds, committed] {
            if (batchSeconds >= 0 && batchObserver_)
                batchObserver_(int(answers->size()), batchSeconds, committed);
            for (auto& [done, outcome] : *answers)
                done(outcome);
        },
        Qt::QueuedConnection);
}

ScoreLists DatabaseWorker::ReadLists()
{
    const std::int64_t now = clock_() / 1000;
    const std::int64_t startOfDay = now - now % 86400;
    ScoreLists lists;
    lists.generatedAt = now;
    lists.listLength = limits_.listLength;
    lists.lists = {
        {QStringLiteral("allTime"), QStringLiteral("All time"), store_->Best(0, limits_.listLength)},
        {QStringLiteral("last7Days"), QStringLiteral("Last 7 days"),
         store_->Best(now - 7 * 86400, limits_.listLength)},
        {QStringLiteral("today"), QStringLiteral("Today"), store_->Best(startOfDay, limits_.listLength)},
    };
    return lists;
}

void DatabaseWorker::RefreshLists()
{
    lastRefresh_ = SteadyClock::now();
    std::shared_ptr<ScoreLists> lists;
    try {
        lists = std::make_shared<ScoreLists>(ReadLists());
        readFailed_ = false;
    } catch (const DatabaseError& error) {
        readFailed_ = true;
        Warn(QStringLiteral("reading the lists"), QStringLiteral("reading the lists failed"), error);
    }
    QMetaObject::invokeMethod(
        this,
        [this, lists] {
            freshListsAsked_ = false;
            if (!lists)
                return;
            lists_ = *lists;
            ++listsVersion_;
            listsAge_.start();
        },
        Qt::QueuedConnection);
}

void DatabaseWorker::ProbeWrite()
{
    // A submission committed within the second has shown the same.
    if (!writeFailed_ && !readFailed_ && SteadyClock::now() - lastCommit_ < std::chrono::seconds(1))
        return;
    try {
        store_->ProbeWrite();
        writeFailed_ = false;
        readFailed_ = false;
        WarningsOver();
    } catch (const DatabaseError& error) {
        writeFailed_ = true;
        Warn(QStringLiteral("health check"), QStringLiteral("the health check's write failed"), error);
    }
}

void DatabaseWorker::Warn(const QString& what, const QString& text, const DatabaseError& error)
{
    // The store says once itself that its file is gone; every call fails
    // from then on, and the log need not repeat it.
    if (error.kind() == DatabaseError::Kind::FileMoved)
        return;
    // A database that fails keeps failing, in texts that differ by a
    // number: grouped by what failed and how.
    const std::optional<QString> line = warnings_.Add(
        what + QLatin1Char('/') + QLatin1String(KindName(error.kind())),
        text + QStringLiteral(": ") + QString::fromStdString(error.what()));
    if (line)
        qCWarning(lcServer).noquote() << *line;
    warned_ = true;
}

void DatabaseWorker::WarningsOver()
{
    if (!warned_)
        return;
    warned_ = false;
    for (const QString& line : warnings_.Flush())
        qCWarning(lcServer).noquote() << line;
}

} // namespace brickvault::server
