// SqlScoreStore on both databases against a plain model of its rules:
// random batches of submissions from a few clients (two of them in one IPv6
// /64), names, scores and times that cross both the minute of the rate
// limit and the window of the duplicate check, repeats inside a batch
// included. Every submission's outcome must be the model's, on SQLite and
// on PostgreSQL alike, and the rows stored must be the model's.
#include "ClientAddress.h"
#include "DatabaseUrl.h"
#include "PostgresCluster.h"
#include "SqlScoreStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <random>

using namespace brickvault::server;

namespace {

enum class Kind { Sqlite, Postgresql };

// The rules as ScoreStore::AddAll states them, one submission after the
// other over everything before it.
class Model {
public:
    explicit Model(StoreRules rules) : rules_(rules) {}

    StoreOutcome Add(const ScoreRecord& record)
    {
        const QString client = AddressGroup(QHostAddress(record.address));
        const auto inMinute = std::count_if(counted_.begin(), counted_.end(), [&](const Counted& c) {
            return c.client == client && c.at > record.submittedAt - 60 && c.at <= record.submittedAt;
        });
        if (inMinute >= rules_.maxPerMinute)
            return StoreOutcome::RateLimited;
        counted_.append({client, record.submittedAt});
        const bool repeat = std::any_of(stored_.begin(), stored_.end(), [&](const ScoreRecord& r) {
            return AddressGroup(QHostAddress(r.address)) == client && r.name == record.name
                && r.score == record.score && r.submittedAt >= record.submittedAt - rules_.duplicateWindowSeconds;
        });
        if (repeat)
            return StoreOutcome::Duplicate;
        stored_.append(record);
        return StoreOutcome::Stored;
    }
    qsizetype stored() const { return stored_.size(); }

private:
    struct Counted {
        QString client;
        std::int64_t at;
    };
    StoreRules rules_;
    QList<Counted> counted_;
    QList<ScoreRecord> stored_;
};

const char* Name(StoreOutcome outcome)
{
    return outcome == StoreOutcome::Stored ? "stored" : outcome == StoreOutcome::Duplicate ? "duplicate" : "rate-limited";
}

class SqlStoreRules : public testing::TestWithParam<Kind> {
protected:
    std::unique_ptr<SqlScoreStore> OpenStore()
    {
        DatabaseUrl url;
        if (GetParam() == Kind::Sqlite) {
            url.kind = DatabaseUrl::Kind::Sqlite;
            url.path = dir_.filePath(QStringLiteral("scores.sqlite"));
        } else {
            QString error;
            PostgresCluster* cluster = SharedPostgresCluster(&error);
            if (!cluster) {
                ADD_FAILURE() << "PostgreSQL did not start: " << error.toStdString();
                return nullptr;
            }
            const auto parsed = ParseDatabaseUrl(
                cluster->CreateDatabase(QStringLiteral("rules_%1").arg(NextDatabaseNumber())), &error);
            if (!parsed) {
                ADD_FAILURE() << error.toStdString() << cluster->error().toStdString();
                return nullptr;
            }
            url = *parsed;
        }
        auto store = std::make_unique<SqlScoreStore>(url);
        store->Open();
        return store;
    }

    QTemporaryDir dir_;
};

TEST_P(SqlStoreRules, EverySubmissionOfRandomBatchesEndsAsThePlainRulesSay)
{
    const auto store = OpenStore();
    ASSERT_TRUE(store);
    const StoreRules rules{600, 5};
    Model model(rules);
    std::mt19937 random(20261218);
    const QStringList addresses = {"192.0.2.1", "192.0.2.2", "2001:db8:1:2::1", "2001:db8:1:2:ffff::2"};
    const QStringList names = {"Ada", "Ada ", "Bob"};
    std::int64_t now = 1'800'000'000;
    int seen[3] = {0, 0, 0};
    for (int round = 0; round < 150; ++round) {
        // Mostly a few seconds between batches, now and then minutes, so
        // that both windows are crossed again and again.
        now += random() % 10 == 0 ? 200 + random() % 300 : random() % 25;
        QList<ScoreRecord> batch;
        const int size = 1 + int(random() % 12);
        for (int i = 0; i < size; ++i) {
            now += random() % 3 == 0 ? 1 : 0;
            batch.append({names[qsizetype(random() % names.size())], std::int32_t(random() % 2),
                          now, addresses[qsizetype(random() % addresses.size())]});
        }
        const QList<StoreOutcome> outcomes = store->AddAll(batch, rules);
        ASSERT_EQ(outcomes.size(), batch.size());
        for (qsizetype i = 0; i < batch.size(); ++i) {
            const StoreOutcome expected = model.Add(batch[i]);
            ++seen[int(expected)];
            EXPECT_EQ(Name(outcomes[i]), std::string(Name(expected)))
                << "round " << round << ", submission " << i << ": " << batch[i].name.toStdString() << '='
                << batch[i].score << " from " << batch[i].address.toStdString() << " at " << batch[i].submittedAt;
        }
    }
    // Every kind of outcome came up, many times.
    for (const int count : seen)
        EXPECT_GT(count, 50);
    EXPECT_EQ(store->Best(0, 100000).size(), model.stored());
}

INSTANTIATE_TEST_SUITE_P(Databases, SqlStoreRules, testing::Values(Kind::Sqlite, Kind::Postgresql),
                         [](const testing::TestParamInfo<Kind>& info) {
                             return info.param == Kind::Sqlite ? "Sqlite" : "Postgresql";
                         });

} // namespace
