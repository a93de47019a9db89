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

struct DatabaseWorkerLimits {
    int maxWaiting = 1024;         // submissions waiting at once; more are refused
    int maxBatch = 512;            // submissions in one transaction
    int maxWaitMs = 1000;          // a submission not taken by then times out
    int refreshIntervalMs = 1000;  // the lists are read at most this often
    int listLength = 100;
    std::int64_t duplicateWindowSeconds = 10 * 60;
};

class DatabaseWorker : public QObject {
public:
    enum class Outcome { Stored, AlreadyStored, Failed, TimedOut };
    using Done = std::function<void(Outcome)>;
    // Makes and opens the store; runs on the worker thread, which then uses
    // the store alone. Throws DatabaseError.
    using OpenStore = std::function<std::unique_ptr<ScoreStore>()>;
    using Clock = std::function<std::int64_t()>; // milliseconds since 1970, UTC

    DatabaseWorker(OpenStore open, DatabaseWorkerLimits limits, Clock clock);
    ~DatabaseWorker() override;
    DatabaseWorker(const DatabaseWorker&) = delete;
    DatabaseWorker& operator=(const DatabaseWorker&) = delete;

    // Starts the thread, opens the store there and reads the first lists;
    // returns when that is done. Throws DatabaseError when it failed.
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

    // False when the last write (a submission's transaction or the health
    // check's own) failed, or the last reading of the lists did. Asks for a
    // new write of the health check when the last was asked for over a
    // second ago.
    bool Healthy();

    int waiting();

private:
    using SteadyClock = std::chrono::steady_clock;
    struct Pending {
        ScoreRecord record;
        Done done;
        SteadyClock::time_point deadline;
    };

    void Run();
    void StoreBatch(std::deque<Pending>& batch);
    void RefreshLists();
    ScoreLists ReadLists();
    void Answer(std::deque<Pending>& batch, const std::vector<Outcome>& outcomes);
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
    WarningThrottle warnings_{std::chrono::seconds(1)};
    bool warned_ = false; // since the last success

    // The loop's own.
    ScoreLists lists_;
    std::uint64_t listsVersion_ = 0;
    QElapsedTimer listsAge_;
    bool freshListsAsked_ = false;
    QElapsedTimer lastProbeAsked_;
    QTimer sweep_; // answers submissions that waited too long

    std::thread thread_;
};
