#pragma once
// The database on a thread of its own, with a connection of its own, so
// that the event loop never waits for it.
//
// The loop hands in submissions; they wait in a bounded queue. The worker
// takes everything waiting (up to maxBatch) into one transaction and
// commits it, so under load many submissions share one commit and its
// sync to disk. Only after the commit does it post the answers back to the
// loop: "stored" means the row is in the database. A failed transaction
// fails all of its submissions. A submission still waiting after maxWaitMs
// is answered as timed out and never stored.
//
// The health check is answered from what the worker found last. When it
// is asked, the worker commits a small write of its own (at most once per
// second, and not when a submission was committed within that second), so
// a database that answers but cannot store shows, and one that can store
// again shows at once, without waiting for a submission.
//
// The lists of the page are read on the worker too, at most once per
// refreshIntervalMs, and only when something asked for them: a stored
// score, or a page view finding them older than that. The loop answers
// from the last lists it was given.
//
// Every changePollMs the worker looks for changes an operator made to the
// database (brickvault-scores remove, block, unblock; by any process): it
// says each one on the notice sink, reads the blocked networks again when
// one came, and reads the lists at once, so the page shows a removal
// within about a second on every server.
#include "Network.h"
#include "ScoreLists.h"
#include "ScoreStore.h"
#include "WarningThrottle.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace brickvault::server {

struct DatabaseWorkerLimits {
    int maxWaiting = 1024;         // submissions waiting at once; more are refused
    int maxBatch = 512;            // submissions in one transaction
    int maxWaitMs = 1000;          // a submission not taken by then times out
    int refreshIntervalMs = 1000;  // the lists are read at most this often
    int listLength = 100;
    std::int64_t duplicateWindowSeconds = 10 * 60;
    int maxPerMinute = 30;          // submissions from one client, counted in the database
    int changePollMs = 500;         // how often operators' changes are looked for
    int countSweepMs = 60 * 1000;   // how often submission counts older than a minute go
};

class DatabaseWorker : public QObject {
public:
    enum class Outcome { Stored, AlreadyStored, RateLimited, Failed, TimedOut };
    using Done = std::function<void(Outcome)>;
    // Called on the loop's thread for every transaction of submissions:
    // how many it held and how long it took, whether it committed or not.
    using BatchObserver = std::function<void(int size, double seconds, bool committed)>;
    using Notice = std::function<void(const QString& text)>;
    // Makes and opens the store; runs on the worker thread, which then uses
    // the store alone. Throws DatabaseError.
    using OpenStore = std::function<std::unique_ptr<ScoreStore>()>;
    using Clock = std::function<std::int64_t()>; // milliseconds since 1970, UTC

    DatabaseWorker(OpenStore open, DatabaseWorkerLimits limits, Clock clock);
    ~DatabaseWorker() override;
    DatabaseWorker(const DatabaseWorker&) = delete;
    DatabaseWorker& operator=(const DatabaseWorker&) = delete;

    // Set before Start().
    void SetBatchObserver(BatchObserver observer) { batchObserver_ = std::move(observer); }
    void SetNotice(Notice notice) { notice_ = std::move(notice); }

    // Starts the thread, opens the store there and reads the first lists
    // and the blocked networks; returns when that is done. Throws
    // DatabaseError when it failed.
    void Start();
    // Ends the thread after its current transaction. Submissions still
    // waiting are dropped unanswered and unstored.
    void Stop();

    // The rest is for the loop's thread only.

    // Queues record; done is called on the loop's thread with the outcome.
    // False, and done never called, when the queue is full.
    bool Submit(const ScoreRecord& record, Done done);

    // The lists as last read.
    const ScoreLists& lists() const { return lists_; }
    // Counts up with every new reading of the lists.
    std::uint64_t listsVersion() const { return listsVersion_; }
    // Asks for a new reading when the lists are older than refreshIntervalMs.
    void WantFreshLists();

    // The networks whose submissions are refused, as last read.
    const NetworkSet& blocked() const { return blocked_; }

    // False when the last write (a submission's transaction or the health
    // check's own) failed, or the last reading of the lists did. Asks for a
    // new write of the health check when the last was asked for over a
    // second ago.
    bool Healthy();
    // The same, without asking for a write.
    bool LastKnownHealthy() const { return !writeFailed_ && !readFailed_; }

    int waiting();
    int capacity() const { return limits_.maxWaiting; }

private:
    using SteadyClock = std::chrono::steady_clock;
    struct Pending {
        ScoreRecord record;
        Done done;
        SteadyClock::time_point deadline;
    };

    struct Snapshot {
        ScoreLists lists;
        QStringList blocked;
    };

    void Run();
    void StoreBatch(std::deque<Pending>& batch);
    void LookForChanges();
    void ReadBlocked();
    void SweepCounts();
    void RefreshLists();
    ScoreLists ReadLists();
    // batchSeconds: the transaction's time, for the observer; negative for
    // submissions that never reached one.
    void Answer(std::deque<Pending>& batch, const std::vector<Outcome>& outcomes, double batchSeconds = -1,
                bool committed = false);
    void SetBlocked(const QStringList& networks); // on the loop's thread
    void Say(const QString& text);                 // from the worker's thread
    void ProbeWrite();
    // what: the work that failed, without numbers ("storing scores"); text:
    // the line to log.
    void Warn(const QString& what, const QString& text, const DatabaseError& error);
    // After a success: the count of warnings left out, if any.
    void WarningsOver();
    void SweepTimedOut();

    OpenStore open_;
    DatabaseWorkerLimits limits_;
    Clock clock_;

    // Shared between the loop and the worker, under mutex_.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Pending> queue_;
    bool stopping_ = false;
    bool listsWanted_ = false;
    bool probeWanted_ = false;
    std::atomic<bool> writeFailed_{false};
    std::atomic<bool> readFailed_{false};

    // The worker's own.
    std::unique_ptr<ScoreStore> store_;
    SteadyClock::time_point lastRefresh_;
    SteadyClock::time_point lastCommit_; // of a submission's transaction
    SteadyClock::time_point nextChangePoll_;
    SteadyClock::time_point nextCountSweep_;
    std::int64_t lastChange_ = 0;        // the newest operator change seen
    WarningThrottle warnings_{std::chrono::seconds(1)};
    bool warned_ = false; // since the last success

    // The loop's own.
    ScoreLists lists_;
    std::uint64_t listsVersion_ = 0;
    QElapsedTimer listsAge_;
    bool freshListsAsked_ = false;
    QElapsedTimer lastProbeAsked_;
    QTimer sweep_; // answers submissions that waited too long
    NetworkSet blocked_;
    QStringList blockedTexts_;
    BatchObserver batchObserver_;
    Notice notice_;

    std::thread thread_;
};

} // namespace brickvault::server
