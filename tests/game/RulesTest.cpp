// The rules of the well: fit test, locking, row removal, scoring, levels.
#include "Game.h"
#include "RecordingView.h"
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace brickvault;
using brickvault::testing::RecordingView;
using brickvault::testing::ScriptedRandom;

namespace {

// Each test gets a fresh view and game. The script cycles 1 then 0, so while draws alternate kind
// then rotation, every block comes out as kind 1 in rotation 0.
class Rules : public ::testing::Test {
protected:
    RecordingView view;
    Game game{view, std::make_unique<ScriptedRandom>(std::deque<int>{1, 0})};

    // Writes one cell code into every column of row y, which makes the row full for the removal
    // tests.
    void FillRow(int y, Cell code = 3)
    {
        for (int x = 0; x < kWellWidth; ++x)
            game.playField[x][y] = code;
    }
    bool RowEmpty(int y) const
    {
        for (int x = 0; x < kWellWidth; ++x)
            if (game.playField[x][y] != 0)
                return false;
        return true;
    }
};

// One placement of a block on an empty well, and whether BlockFits should accept it.
struct FitCase {
    int kind, rotation, x, y;
    bool fits;
};

// Lets the test framework name a failing parameter by its placement instead of printing its raw
// bytes.
void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << "kind " << c.kind << " rotation " << c.rotation << " at " << c.x << "," << c.y;
}

class FitOnEmptyWell : public ::testing::TestWithParam<FitCase> {};

} // namespace

// Builds its own view and game, because only the current kind and the well's bounds are under
// test.
TEST_P(FitOnEmptyWell, Fits)
{
    RecordingView view;
    Game game(view);
    const FitCase c = GetParam();
    game.curBlock = c.kind;
    EXPECT_EQ(game.BlockFits(c.x, c.y, c.rotation), c.fits)
        << "kind " << c.kind << " rotation " << c.rotation << " at " << c.x << "," << c.y;
}

INSTANTIATE_TEST_SUITE_P(WallsAndFloor, FitOnEmptyWell, ::testing::Values(
    // the vertical bar's cells are in frame column 1
    FitCase{1, 1, -1, 0, true}, FitCase{1, 1, 10, 0, true},
    FitCase{1, 1, -2, 0, false}, FitCase{1, 1, 11, 0, false},
    FitCase{1, 1, 5, 16, true}, FitCase{1, 1, 5, 17, false},
    FitCase{1, 3, -1, 5, true},
    // the horizontal bar lies in frame row 1
    FitCase{1, 0, 0, 18, true}, FitCase{1, 0, 0, 19, false}, FitCase{1, 0, 9, 0, false},
    // empty frame columns outside the wall never stop a block
    FitCase{5, 0, 10, 0, true}, FitCase{5, 0, 11, 0, false},
    FitCase{2, 2, -1, 0, true}, FitCase{2, 2, -2, 0, false},
    FitCase{5, 0, 10, 18, true}, FitCase{5, 0, 10, 19, false}));

// Every kind must fit in each of its kRotations rotations at x 5 and 6 on row 0.
TEST_F(Rules, EveryKindFitsAtTheEntryColumnsOfAnEmptyWell)
{
    for (int kind = 1; kind <= kBlockKinds; ++kind)
        for (int rotation = 0; rotation < kRotations; ++rotation) {
            game.curBlock = kind;
            EXPECT_TRUE(game.BlockFits(5, 0, rotation));
            EXPECT_TRUE(game.BlockFits(6, 0, rotation));
        }
}

// With the square at (3,10), its cells cover columns 3 to 4 and rows 10 to 11, which includes the
// occupied (4,11). At (5,10) or (3,8) they miss it.
TEST_F(Rules, OneOccupiedCellUnderOneSetCellIsEnoughToFail)
{
    game.curBlock = 5; // the square, cells at frame (0..1, 0..1)
    game.playField[4][11] = 2;
    EXPECT_FALSE(game.BlockFits(3, 10, 0));
    EXPECT_FALSE(game.BlockFits(4, 11, 0));
    EXPECT_TRUE(game.BlockFits(5, 10, 0));
    EXPECT_TRUE(game.BlockFits(3, 8, 0));
    // an occupied cell under an empty frame cell does not matter
    EXPECT_TRUE(game.BlockFits(2, 10, 0));
}

TEST_F(Rules, LockWritesOnlyTheSetCells)
{
    // The cells written hold the block's cell code 4, not its kind 6.
    game.curBlock = 6;
    game.curRotation = 0; // 444. / ..4.
    game.blockX = 3;
    game.blockY = 7;
    game.playField[3][8] = 1; // under an empty frame cell: kept
    game.LockBlock();
    EXPECT_EQ(game.playField[3][7], 4);
    EXPECT_EQ(game.playField[4][7], 4);
    EXPECT_EQ(game.playField[5][7], 4);
    EXPECT_EQ(game.playField[5][8], 4);
    EXPECT_EQ(game.playField[3][8], 1);
    EXPECT_EQ(game.playField[4][8], 0);
}

// At level 1, two rows score 1 times 10 times 2 squared, which is 40. Each row above a removed row
// drops by one for every removed row beneath it.
TEST_F(Rules, TwoFullRowsAroundAPartlyFilledRowAreBothRemoved)
{
    game.level = 1;
    game.playField[2][14] = 5; // above the upper full row
    FillRow(15);
    game.playField[0][16] = 1; // the partly filled row in between
    game.playField[7][16] = 2;
    FillRow(17);
    game.playField[4][18] = 4; // below: untouched
    game.RemoveFullLines();

    EXPECT_EQ(game.playField[2][16], 5);                              // moved down by two
    EXPECT_EQ(game.playField[0][17], 1);                              // moved down by one
    EXPECT_EQ(game.playField[7][17], 2);
    EXPECT_EQ(game.playField[4][18], 4);
    for (int y : {14, 15})
        EXPECT_TRUE(RowEmpty(y)) << y;
    EXPECT_EQ(game.lines, 2);
    EXPECT_EQ(game.points, 40);
}

// RemoveLine shifts rows 0 to 2 down by one, so row 1 gets the old top row and row 0 is left
// empty.
TEST_F(Rules, RemoveLineEmptiesTheTopRow)
{
    FillRow(0, 2);
    FillRow(3, 1);
    game.RemoveLine(3);
    EXPECT_TRUE(RowEmpty(0));
    EXPECT_EQ(game.playField[6][1], 2);
    EXPECT_TRUE(RowEmpty(3));
}

struct ScoreCase {
    int level, rows, points;
};

void PrintTo(const ScoreCase& c, std::ostream* os)
{
    *os << c.rows << " rows at level " << c.level;
}

class ScoreByLevel : public Rules, public ::testing::WithParamInterface<ScoreCase> {};

// Lines start at the level's lower bound, so adding up to four rows leaves the level unchanged.
// Points start at 7 to show the score is added rather than set. For example, level 20 with 3 rows
// gives 20 times 10 times 9, which is 1800.
TEST_P(ScoreByLevel, PointsAreLevelTimesTenTimesRowsSquared)
{
    const ScoreCase c = GetParam();
    game.level = c.level;
    game.lines = (c.level - 1) * 10;
    game.points = 7;
    for (int i = 0; i < c.rows; ++i)
        FillRow(kWellHeight - 1 - i);
    game.RemoveFullLines();
    EXPECT_EQ(game.points, 7 + c.points);
    EXPECT_EQ(game.lines, (c.level - 1) * 10 + c.rows);
    // No remove sound is recorded, because the fixture's view leaves soundOn false.
    EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "PlaySound(remove.wav,async)"), 0)
        << "SoundOn is clear";
}

INSTANTIATE_TEST_SUITE_P(Table, ScoreByLevel, ::testing::Values(
    ScoreCase{1, 0, 0}, ScoreCase{1, 1, 10}, ScoreCase{1, 2, 40}, ScoreCase{1, 3, 90},
    ScoreCase{1, 4, 160}, ScoreCase{3, 4, 480}, ScoreCase{5, 1, 50}, ScoreCase{20, 3, 1800}));

TEST_F(Rules, RowRemovalSoundPlaysOncePerLockOnlyWhenRowsGo)
{
    view.soundOn = true;
    game.level = 1;
    // With no full row nothing is heard, yet the level is still worked out and the drop period is
    // set.
    game.RemoveFullLines();
    EXPECT_TRUE(view.Heard().empty());
    EXPECT_EQ(view.timerInterval, 460);

    // Clearing the record makes Heard see only the second removal, which takes two rows but plays
    // one sound.
    view.calls.clear();
    FillRow(19);
    FillRow(18);
    game.RemoveFullLines();
    EXPECT_EQ(view.Heard(), (std::vector<std::string>{"PlaySound(remove.wav,async)"}));
    EXPECT_EQ(view.timerInterval, 460);
}

TEST_F(Rules, ScoreUsesTheLevelBeforeTheLock)
{
    game.lines = 8;
    game.level = 1;
    FillRow(19);
    FillRow(18);
    // Lines go from 8 to 10, so the level rises to 2 only after scoring. Level 1 gives 40 points,
    // where level 2 would have given 80.
    game.RemoveFullLines();
    EXPECT_EQ(game.points, 40);
    EXPECT_EQ(game.level, 2);
    EXPECT_EQ(view.timerInterval, 440);
}

struct LevelCase {
    int lines, level, period;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.lines << " lines"; }

class LevelTable : public Rules, public ::testing::WithParamInterface<LevelCase> {};

// The table follows level = lines / 10 + 1, capped at 20, and period = 460 - 20 times (level - 1).
// So 189 lines give level 19 and 100 ms, and 250 lines give level 20 and 80 ms.
TEST_P(LevelTable, LevelAndPeriodFollowLines)
{
    game.lines = GetParam().lines;
    game.UpdateLevel();
    EXPECT_EQ(game.level, GetParam().level);
    EXPECT_EQ(view.timerInterval, GetParam().period);
}

INSTANTIATE_TEST_SUITE_P(Table, LevelTable, ::testing::Values(
    LevelCase{0, 1, 460}, LevelCase{9, 1, 460}, LevelCase{10, 2, 440}, LevelCase{19, 2, 440},
    LevelCase{20, 3, 420}, LevelCase{189, 19, 100}, LevelCase{190, 20, 80},
    LevelCase{199, 20, 80}, LevelCase{250, 20, 80}));

// A fixed seed makes the 500 draws repeat from run to run. Each draw must lie in 1 to 7 or 0 to 3,
// and together the draws must reach every value.
TEST(RandomDraws, StayInRangeAndReachEveryValue)
{
    RecordingView view;
    Game game(view, std::make_unique<FixedSeedRandom>(7));
    std::set<int> kinds, rotations;
    for (int i = 0; i < 500; ++i) {
        const int kind = game.RandomBlock();
        const int rotation = game.RandomRotation();
        ASSERT_GE(kind, 1);
        ASSERT_LE(kind, 7);
        ASSERT_GE(rotation, 0);
        ASSERT_LE(rotation, 3);
        kinds.insert(kind);
        rotations.insert(rotation);
    }
    EXPECT_EQ(kinds.size(), 7u);
    EXPECT_EQ(rotations.size(), 4u);
}
