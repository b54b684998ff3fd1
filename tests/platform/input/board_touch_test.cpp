// Taps on the board as keys: which key each tap needs, one key per wait of
// the game, a new tap replacing a walk, a goal that outlives its board.
#include <gtest/gtest.h>

#include "platform/input/board_touch.h"
#include "platform/input/key_codes.h"

namespace {

// EGA's board, cursor at (3,3).
BoardView Waiting(int col = 3, int row = 3)
{
    // Columns and rows count from 1. Six cells each way end at x = 150 + 6 * 70 = 570 and y = 4 +
    // 6 * 57 = 346, inside the 640 by 350 screen.
    BoardView view;
    view.left = 150, view.top = 4, view.cellWidth = 70, view.cellHeight = 57;
    view.screenWidth = 640, view.screenHeight = 350;
    view.cursorCol = col, view.cursorRow = row;
    return view;
}

// The ball at (3,3) offers (3,5) highlighted, and (5,3).
BoardView Offering()
{
    BoardView view = Waiting();
    view.targetCol = 3, view.targetRow = 5;
    view.targetCols[0] = 3, view.targetRows[0] = 5;
    // Slot 1 keeps its default, so this target has to be found behind a slot that was not filled.
    view.targetCols[2] = 5, view.targetRows[2] = 3;
    return view;
}

struct KeyCase {
    // Becomes the test's name, so it must be unique and hold only letters, digits or underscores.
    const char* what;
    bool offering;
    int col, row;
    int code;   // -1: no key
    // last tells that this key completes the tap and no further one is needed.
    bool extended, last;
};

class NextBoardKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(NextBoardKeyTest, GivesTheGamesKey)
{
    const KeyCase& c = GetParam();
    const auto key = NextBoardKey(c.offering ? Offering() : Waiting(), c.col, c.row);
    if (c.code < 0) {
        EXPECT_FALSE(key);
        return;
    }
    ASSERT_TRUE(key);
    EXPECT_EQ(key->code, c.code);
    EXPECT_EQ(key->extended, c.extended);
    EXPECT_EQ(key->last, c.last);
}

// Without a selection the column is settled before the row: from (3,3) a tap on (1,6) gives Left,
// though the row differs too. With a ball selected, Enter takes the highlighted target, Space
// moves on towards another offered one, and a cell that is not offered is walked to as usual.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextBoardKeyTest,
    ::testing::Values(KeyCase{"ColumnFirstLeft", false, 1, 6, KeyLeft, true, false},
                      KeyCase{"ColumnFirstRight", false, 6, 1, KeyRight, true, false},
                      KeyCase{"ThenUp", false, 3, 1, KeyUp, true, false},
                      KeyCase{"ThenDown", false, 3, 6, KeyDown, true, false},
                      KeyCase{"OwnCellTakenUp", false, 3, 3, KeyEnter, false, true},
                      KeyCase{"HighlightedTargetJumps", true, 3, 5, KeyEnter, false, true},
                      KeyCase{"OtherTargetSteps", true, 5, 3, KeySpace, false, false},
                      KeyCase{"ElsewhereLeavesTheSelection", true, 2, 3, KeyLeft, true, false},
                      KeyCase{"SelectedBallItself", true, 3, 3, -1, false, false}),
    [](const auto& test) { return std::string(test.param.what); });

TEST(BoardCellAtTest, FindsCellsAndRefusesOffBoard)
{
    int col = 0, row = 0;
    ASSERT_TRUE(BoardCellAt(Waiting(), (150 + 35) / 640.0, (4 + 28) / 350.0, col, row));
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 1);
    // The last pixel of cell (6,6): x = 569 and y = 345, one short of the board's edges.
    ASSERT_TRUE(BoardCellAt(Waiting(), (150 + 70 * 5 + 69) / 640.0, (4 + 57 * 5 + 56) / 350.0, col, row));
    EXPECT_EQ(col, 6);
    EXPECT_EQ(row, 6);
    EXPECT_FALSE(BoardCellAt(Waiting(), 10 / 640.0, 100 / 350.0, col, row));   // the left panel
    EXPECT_FALSE(BoardCellAt(Waiting(), 0.5, 349.5 / 350.0, col, row));          // below row 6
}

// The middle of a cell as a fraction of the screen, the form in which taps arrive: X(5) is (150 +
// 280 + 35) / 640.
double X(int col) { return (150 + 70 * (col - 1) + 35) / 640.0; }
double Y(int row) { return (4 + 57 * (row - 1) + 28) / 350.0; }

TEST(BoardWalkTest, OneKeyPerWaitUntilTheGoal)
{
    BoardWalk walk;
    // There is no goal yet, so no key; but this call tells the walk that the game is waiting,
    // without which the tap below would give nothing.
    EXPECT_FALSE(walk.Shown(Waiting(3, 3), 0));
    auto key = walk.Tap(X(5), Y(3), 10);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->code, KeyRight);
    // The first tap used up this wait. The goal stays, and the next Shown carries on from the
    // cursor it is given.
    EXPECT_FALSE(walk.Tap(X(5), Y(3), 20)) << "no second key before the game waits again";
    key = walk.Shown(Waiting(4, 3), 100);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->code, KeyRight);
    key = walk.Shown(Waiting(5, 3), 200);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->code, KeyEnter);   // the goal's own cell
    EXPECT_FALSE(walk.Shown(Waiting(5, 3), 300)) << "the walk is over";
}

TEST(BoardWalkTest, ANewTapReplacesTheWalk)
{
    BoardWalk walk;
    walk.Shown(Waiting(3, 3), 0);
    walk.Tap(X(6), Y(3), 0);
    // Gives no key of its own, but the goal is now column 1, so the cursor at column 4 has to turn
    // back instead of going on to 6.
    walk.Tap(X(1), Y(3), 50);   // while the Right is being read
    const auto key = walk.Shown(Waiting(4, 3), 100);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->code, KeyLeft);
}

TEST(BoardWalkTest, AGoalOutlivingItsBoardIsDropped)
{
    BoardWalk walk;
    walk.Shown(Waiting(3, 3), 0);
    walk.WaitOver();   // a key was read: the game is busy
    // The tap is kept as a goal although no key may be sent now. Its age counts from 100, so the
    // Shown below comes one millisecond past its lifetime.
    EXPECT_FALSE(walk.Tap(X(6), Y(3), 100));
    EXPECT_FALSE(walk.Shown(Waiting(3, 3), 100 + BoardWalk::GoalLifetimeMs + 1));
}

TEST(BoardWalkTest, NoBoardYetNoKey)
{
    BoardWalk walk;
    // No Shown has supplied a board, so there is nothing to place the tap on.
    EXPECT_FALSE(walk.Tap(0.5, 0.5, 0));
}

}  // namespace
