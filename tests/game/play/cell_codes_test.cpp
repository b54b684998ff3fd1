// Cell codes that only an edited level or saved game can hold (negative,
// 6 and more): the dead-end test and the target list must agree on them,
// so the game never warns of a dead end and then lets a jump be played.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "game/play/level_file.h"
#include "game/play/move_rules.h"
#include "game/play/moves.h"
#include "game/state/game_state.h"
#include "play_fixture.h"

namespace {

struct Board {
    int16_t cells[7][7] = {};
};

int ListedTargetCount(const Board& b, int col, int row)
{
    int16_t tc[5] = {};
    int16_t tr[5] = {};
    ListTargets(b.cells, col, row, tc, tr);
    int count = 0;
    for (int slot = SlotDown; slot <= SlotLeft; ++slot)
        count += tc[slot] != 0;
    return count;
}

// Every code a cell can hold, alone on an empty board at a corner, an edge
// and the middle: the open moves counted are the targets listed.
TEST(CellCodes, DeadEndTestAndTargetListAgreeOnEveryCode)
{
    const int places[][2] = {{1, 1}, {6, 3}, {3, 4}};
    int disagreements = 0;
    for (int code = std::numeric_limits<int16_t>::min(); code <= std::numeric_limits<int16_t>::max(); ++code) {
        for (const auto& place : places) {
            Board b;
            b.cells[place[0]][place[1]] = static_cast<int16_t>(code);
            const int listed = ListedTargetCount(b, place[0], place[1]);
            const int counted = CountOpenMoves(b.cells);
            if (listed != counted && ++disagreements <= 5)
                ADD_FAILURE() << "code " << code << " at " << place[0] << "," << place[1] << ": " << listed
                              << " targets listed, " << counted << " moves counted";
        }
    }
    EXPECT_EQ(disagreements, 0);
}

// A ball's code is its jump distance whatever its sign: -2 jumps two cells
// the other way round in each direction.
TEST(CellCodes, ANegativeBallJumpsTheOtherWayRound)
{
    Board b;
    b.cells[4][3] = -2;
    b.cells[4][5] = CellBlock;   // closes the slot "up", which lands at row 5
    int16_t tc[5] = {};
    int16_t tr[5] = {};
    ListTargets(b.cells, 4, 3, tc, tr);
    EXPECT_EQ(tc[SlotDown], 4);
    EXPECT_EQ(tr[SlotDown], 1);
    EXPECT_EQ(tc[SlotUp], 0);
    EXPECT_EQ(tc[SlotRight], 2);
    EXPECT_EQ(tc[SlotLeft], 6);
    EXPECT_EQ(CountOpenMoves(b.cells), 3);
}

class CellCodesInPlay : public PlayFixture {};

// The level as a player edits it: a -1 among blocks. It has a move, so
// there is no dead-end warning, and a restarted level goes on.
TEST_F(CellCodesInPlay, ALevelWithANegativeBallIsNoDeadEnd)
{
    Start("100000 close\n");
    std::string level;
    for (int i = 1; i <= 36; ++i)
        level += std::string(i == 8 ? "-1" : i == 14 ? "0" : "9") + "\r\n";   // (2,2) is -1, (2,3) empty
    WriteFileText("Level.1", level);
    ReadLevelFile(1);
    ASSERT_EQ(gs.board[2][2], -1);
    CountMoves();
    EXPECT_FALSE(gs.stuckWarned);
    EXPECT_TRUE(TraceEventsContaining(Trace(), "tone").empty()) << "no dead-end beeps";

    gs.levelRestarted = 1;
    CountMoves();
    EXPECT_FALSE(gs.gameOver);

    gs.cursorCol = 2;
    gs.cursorRow = 2;
    ComputeTargets();
    EXPECT_EQ(gs.targetCol[SlotUp], 2);   // -1 "up" lands one row down
    EXPECT_EQ(gs.targetRow[SlotUp], 3);
}

}  // namespace
