// The rank a score would take: first rank with a strictly lower score.
#include "HighScoreTable.h"

#include <gtest/gtest.h>

using brickvault::HighScoreTable;

namespace {

struct RankCase {
    const char* name;
    std::array<std::int32_t, 10> scores;
    std::int32_t points;
    int expected;
};

// Rank gives the first rank whose score is strictly lower than the points, or -1 if none is. For
// 70 against {90, 80, 70, ...}, rank 3's equal score is passed over, giving 4.
const RankCase kRankCases[] = {
    {"BetterThanAll", {90, 80, 70, 60, 50, 40, 30, 20, 10, 5}, 100, 1},
    {"TieGoesBelowTheEqualEntry", {90, 80, 70, 60, 50, 40, 30, 20, 10, 5}, 70, 4},
    {"TieAtRankTenDoesNotEnter", {90, 80, 70, 60, 50, 40, 30, 20, 10, 5}, 5, -1},
    {"FullTableLowerScoreDoesNotEnter", {90, 80, 70, 60, 50, 40, 30, 20, 10, 5}, 4, -1},
    {"JustAboveRankTen", {90, 80, 70, 60, 50, 40, 30, 20, 10, 5}, 6, 10},
    {"AllZeroOnePointIsFirst", {}, 1, 1},
    {"AllZeroNoPointsDoesNotEnter", {}, 0, -1},
    {"UnsortedTableTakesFirstLowerEntry", {5, 100, 0, 0, 0, 0, 0, 0, 0, 0}, 50, 1},
    {"NegativeScoresAreSigned", {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, 0, 1},
};

class HighScoreRank : public testing::TestWithParam<RankCase> {};

} // namespace

TEST_P(HighScoreRank, FirstRankWithLowerScore)
{
    HighScoreTable table;
    // Only scores are set. An empty list leaves all ten at zero, so 0 points finds no lower score
    // and gives -1. The unsorted case shows no order is assumed.
    for (int rank = 1; rank <= 10; ++rank)
        table[rank].SetScore(GetParam().scores[rank - 1]);
    EXPECT_EQ(table.Rank(GetParam().points), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, HighScoreRank, testing::ValuesIn(kRankCases),
                         [](const auto& info) { return std::string(info.param.name); });
