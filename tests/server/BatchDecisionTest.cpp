// The rules a batch of submissions is decided by, the same for both
// databases: a repeat of a name and score from one client within the
// window, including one earlier in the same batch, and the per-minute count
// of a client's submissions, which goes on across batches and servers.
#include "BatchDecision.h"

#include <gtest/gtest.h>

using namespace brickvault::server;

namespace {

using O = StoreOutcome;

struct Submitted {
    const char* name;
    std::int32_t score;
    std::int64_t at;
    const char* client;
};

BatchPlan Decide(const QList<Submitted>& submitted, const BatchFacts& facts, StoreRules rules)
{
    QList<ScoreRecord> records;
    QStringList clients;
    for (const Submitted& s : submitted) {
        records.append({QString::fromUtf8(s.name), s.score, s.at, QString::fromLatin1(s.client)});
        clients.append(QString::fromLatin1(s.client));
    }
    return DecideBatch(records, clients, facts, rules);
}

TEST(BatchDecision, StoresTheFirstOfARepeatInTheBatchAndOnlyThatOneWithinTheWindow)
{
    const BatchPlan plan = Decide({{"Ada", 10, 1000, "a"},
                                   {"Ada", 10, 1001, "a"},  // repeat of the one before
                                   {"Ada", 10, 1001, "b"},  // another client
                                   {"Ada", 11, 1001, "a"},  // another score
                                   {"Ada ", 10, 1001, "a"}, // another name: spaces count
                                   {"Ada", 10, 1601, "a"}}, // 601 s after the first: stored again
                                  BatchFacts{}, StoreRules{600, 100});
    EXPECT_EQ(plan.outcomes, (QList<O>{O::Stored, O::Duplicate, O::Stored, O::Stored, O::Stored, O::Stored}));
}

TEST(BatchDecision, ARowBeforeTheBatchCountsOnlyWithinTheWindowOfEachSubmission)
{
    BatchFacts facts;
    // The newest row of this name, score and client is from second 400.
    facts.newestRepeat = {400, 400, 400};
    const BatchPlan plan = Decide({{"Ada", 10, 1000, "a"},  // 600 s later: within the window
                                   {"Ada", 10, 1001, "a"},  // 601 s later: stored
                                   {"Ada", 10, 1002, "a"}}, // a repeat of the one stored just before
                                  facts, StoreRules{600, 100});
    EXPECT_EQ(plan.outcomes, (QList<O>{O::Duplicate, O::Stored, O::Duplicate}));
}

TEST(BatchDecision, CountsEverySubmissionOfAClientInTheLastMinuteAndRefusesBeyondTheLimit)
{
    BatchFacts facts;
    // Two submissions counted already (by this server or another): one in
    // the minute, one that has just left it.
    facts.counted["a"] = {{941, 1}, {940, 1}};
    const BatchPlan plan = Decide({{"A", 1, 1000, "a"},  // 2nd in the minute
                                   {"A", 1, 1000, "a"},  // 3rd: a repeat, counted all the same
                                   {"B", 2, 1000, "a"},  // 4th: over a limit of 3
                                   {"C", 3, 1000, "b"},  // another client
                                   {"B", 2, 1000, "a"},  // still over
                                   {"D", 4, 1001, "a"}}, // 941 has left the minute: 2 counted, as the
                                                         // refused ones were not
                                  facts, StoreRules{600, 3});
    EXPECT_EQ(plan.outcomes,
              (QList<O>{O::Stored, O::Duplicate, O::RateLimited, O::Stored, O::RateLimited, O::Stored}));
    using Key = std::pair<QString, std::int64_t>;
    EXPECT_EQ(plan.newCounts, (std::map<Key, int>{{{"a", 1000}, 2}, {{"a", 1001}, 1}, {{"b", 1000}, 1}}));
}

TEST(BatchDecision, AClientsCountFallsAsItsSubmissionsLeaveTheMinute)
{
    BatchFacts facts;
    facts.counted["a"] = {{950, 2}};
    const BatchPlan plan = Decide({{"A", 1, 1000, "a"}, {"B", 2, 1010, "a"}, {"C", 3, 1010, "a"}},
                                  facts, StoreRules{600, 3});
    // At 1010 the two of 950 have left the minute (it covers 951..1010).
    EXPECT_EQ(plan.outcomes, (QList<O>{O::Stored, O::Stored, O::Stored}));
    const BatchPlan full = Decide({{"A", 1, 1000, "a"}, {"B", 2, 1009, "a"}}, facts, StoreRules{600, 3});
    EXPECT_EQ(full.outcomes, (QList<O>{O::Stored, O::RateLimited}));
}

} // namespace
