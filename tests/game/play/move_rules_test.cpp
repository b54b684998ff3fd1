// The move rule on small boards.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "game/play/move_rules.h"
#include "game/state/game_state.h"

namespace {

// A board from six rows of six characters: '.' empty, '#' block, a digit
// a ball of that distance.
struct Board {
    // Indexed column first, then row, both from 1 to 6. Index 0 is no part of the board and stays
    // 0.
    int16_t cells[7][7] = {};
};

// The strings run from row 1 down, and the indices swap on the way: ".12#.." as the second string
// puts 1 in cells[2][2], 2 in cells[3][2] and a block in cells[4][2]. Each string must have six
// characters; other characters are not caught.
Board FromRows(const std::array<const char*, 6>& rows)
{
    Board b;
    for (int row = 1; row <= 6; row++) {
        for (int col = 1; col <= 6; col++) {
            const char c = rows[row - 1][col - 1];
            b.cells[col][row] = c == '.' ? CellEmpty : c == '#' ? CellBlock : static_cast<int16_t>(c - '0');
        }
    }
    return b;
}

using Targets = std::array<std::pair<int, int>, 5>;  // slots 1..4: (column, row), (0, 0) when empty

Targets ListedTargets(const Board& b, int col, int row)
{
    // 7 is no column or row of the board, so a slot that ListTargets failed to write would show up
    // in the comparison.
    int16_t tc[5] = {7, 7, 7, 7, 7};  // stale values must be cleared
    int16_t tr[5] = {7, 7, 7, 7, 7};
    ListTargets(b.cells, col, row, tc, tr);
    Targets t{};
    for (int slot = 1; slot <= 4; slot++) t[slot] = {tc[slot], tr[slot]};
    return t;
}

struct TargetsCase {
    const char* what;
    std::array<const char*, 6> rows;
    int col;
    int row;
    // After index 0 the order is down, up, right, left. Down and right add the distance, up and
    // left subtract it.
    Targets expected;  // index 0 unused
};

TEST(MoveRules, ListsTheTargetsOfTheBallUnderTheCursor)
{
    // Only the landing cell matters, not what is jumped over: the 2 at (3,2) passes a block to
    // reach (3,4) and (5,2), and a ball to reach (1,2), while up would be row 0. From row or
    // column 1 to 6 a distance of 6 gives at least 7 or at most 0, so it has no target anywhere.
    const TargetsCase cases[] = {
        {"distance 1, all four neighbours empty",
         {"......", "......", "..1...", "......", "......", "......"}, 3, 3,
         {{{0, 0}, {3, 4}, {3, 2}, {4, 3}, {2, 3}}}},
        {"distance 2 jumps over a ball and a block",
         {"......", ".12#..", "..#...", "......", "......", "......"}, 3, 2,
         {{{0, 0}, {3, 4}, {0, 0}, {5, 2}, {1, 2}}}},
        {"occupied targets are not offered",
         {"......", "..2.1.", "......", "..#...", "......", "......"}, 3, 2,
         {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 2}}}},
        {"column 6 has no right target, row 1 no up target",
         {".....1", "......", "......", "......", "......", "......"}, 6, 1,
         {{{0, 0}, {6, 2}, {0, 0}, {0, 0}, {5, 1}}}},
        {"distance 3 in row 3 has no up target",
         {"......", "......", "3.....", "......", "......", "......"}, 1, 3,
         {{{0, 0}, {1, 6}, {0, 0}, {4, 3}, {0, 0}}}},
        {"distance 3 in row 4 reaches row 1",
         {"......", "......", "......", "...3..", "......", "......"}, 4, 4,
         {{{0, 0}, {0, 0}, {4, 1}, {0, 0}, {1, 4}}}},
        {"empty cell under the cursor", {"......", "......", "......", "......", "......", "......"}, 2, 2, {}},
        {"block under the cursor", {"......", ".#....", "......", "......", "......", "......"}, 2, 2, {}},
        {"distance 6 never lands on the board",
         {"......", "......", "......", "......", "......", "6....."}, 1, 6, {}},
    };
    for (const TargetsCase& c : cases) EXPECT_EQ(ListedTargets(FromRows(c.rows), c.col, c.row), c.expected) << c.what;
}

TEST(MoveRules, NeverTakesRowOrColumnZeroForABoardCell)
{
    // Index 0 of the arrays is not the board, and it holds 0 like an empty
    // cell: a rule that tested only the upper bound would land there.
    const Board b = FromRows({"......", "..2...", ".2....", "......", "......", "......"});
    // Row 2 - 2 and, below, column 2 - 2 are both 0. JumpTarget is asked directly as well, so the
    // rule itself must refuse, not just the list.
    EXPECT_EQ(ListedTargets(b, 3, 2)[SlotUp], std::make_pair(0, 0));
    EXPECT_EQ(ListedTargets(b, 2, 3)[SlotLeft], std::make_pair(0, 0));
    int tc = 0;
    int tr = 0;
    EXPECT_FALSE(JumpTarget(b.cells, 3, 2, SlotUp, tc, tr));
    EXPECT_FALSE(JumpTarget(b.cells, 2, 3, SlotLeft, tc, tr));
}

TEST(MoveRules, CodesOutsideTheGameStayOnTheBoard)
{
    Board b;
    b.cells[4][3] = -2;  // jumps the other way round, as the rule's arithmetic says
    Targets expected{};
    // Adding -2 goes back and subtracting it goes forward: down is 3 - 2 = 1, up 3 + 2 = 5, right
    // 4 - 2 = 2, left 4 + 2 = 6.
    expected[SlotDown] = {4, 1};
    expected[SlotUp] = {4, 5};
    expected[SlotRight] = {2, 3};
    expected[SlotLeft] = {6, 3};
    EXPECT_EQ(ListedTargets(b, 4, 3), expected);

    // Sums such as 4 + 32767 do not fit in 16 bits. Each target is far off the board, and has to
    // be refused by its bounds before any cell is read there.
    for (const int16_t code : {int16_t{30000}, int16_t{-32768}, int16_t{32767}}) {
        b.cells[4][3] = code;
        EXPECT_EQ(ListedTargets(b, 4, 3), Targets{}) << code;
    }
}

TEST(MoveRules, CountsOpenMovesOverTheWholeBoard)
{
    // In the mixed case the 1 at (1,1) is shut in by blocks and the board's edge. The 2 at (2,5)
    // can only go up, as (4,5) is taken; the 2 at (4,5) can go up or right. That makes 0 + 1 + 2 =
    // 3.
    const struct {
        const char* what;
        std::array<const char*, 6> rows;
        int expected;
    } cases[] = {
        {"empty board", {"......", "......", "......", "......", "......", "......"}, 0},
        {"one free ball in the middle", {"......", "......", "..1...", "......", "......", "......"}, 4},
        {"two balls, one boxed in",
         {"1#....", "#.....", "......", "..#...", ".2.2..", "......"}, 3},
        {"only distances 6 to 8 left: a dead end",
         {"6.....", "..7...", "......", "....8.", "......", "......"}, 0},
        {"blocks never move", {"#.....", "......", "......", "......", "......", "......"}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(CountOpenMoves(FromRows(c.rows).cells), c.expected) << c.what;
}

// Any code other than empty or block counts as a ball, even one that cannot move: a lone 7 is
// still left although it has no open move. The balls at (6,6) check that the search reaches the
// last column and row.
TEST(MoveRules, BallLeftUnlessOnlyEmptyCellsAndBlocks)
{
    EXPECT_FALSE(BallLeft(FromRows({"......", "#.#...", "......", "......", "....##", "......"}).cells));
    EXPECT_TRUE(BallLeft(FromRows({"......", "#.#...", "......", "......", "....##", ".....1"}).cells));
    EXPECT_TRUE(BallLeft(FromRows({"7.....", "......", "......", "......", "......", "......"}).cells));
    Board negative;
    negative.cells[6][6] = -1;
    EXPECT_TRUE(BallLeft(negative.cells));
}

}  // namespace
