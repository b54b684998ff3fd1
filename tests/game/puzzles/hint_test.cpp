// The hint of practice: following hints from the start clears every shipped
// level (the ten made sets of puzzle_set_test.cpp are held to the same as
// they are made); from positions of random play a
// hint's jump leaves a board that can still be cleared, and a dead end gets
// none. Whether a board can be cleared is decided here by a search of the
// test's own, on the rule as the player reads it, not by the game's code.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "game/play/move_rules.h"
#include "game/puzzles/hint.h"
#include "game/puzzles/shipped_boards.h"
#include "game/state/game_state.h"

namespace {

// A board as 36 characters, row by row: '.' empty, '#' block, '1'..'8' a ball.
using Cells = std::string;

Cells CellsOf(const int16_t board[7][7])
{
    Cells cells;
    for (int row = 1; row <= 6; ++row)
        for (int col = 1; col <= 6; ++col) {
            const int16_t code = board[col][row];
            cells += code == CellEmpty ? '.' : code == CellBlock ? '#' : static_cast<char>('0' + code);
        }
    return cells;
}

struct Jump {
    int from, to;   // indices into Cells
};

// Every ball jumps exactly its number of cells up, down, left or right onto
// an empty cell of the board.
std::vector<Jump> JumpsOf(const Cells& cells)
{
    std::vector<Jump> jumps;
    for (int i = 0; i < 36; ++i) {
        if (cells[i] < '1' || cells[i] > '8')
            continue;
        const int d = cells[i] - '0', row = i / 6, col = i % 6;
        const int to[4][2] = {{row + d, col}, {row - d, col}, {row, col + d}, {row, col - d}};
        for (const auto& [r, c] : to)
            if (r >= 0 && r < 6 && c >= 0 && c < 6 && cells[r * 6 + c] == '.')
                jumps.push_back({i, r * 6 + c});
    }
    return jumps;
}

Cells After(Cells cells, const Jump& jump)
{
    cells[jump.from] = '.';
    cells[jump.to] = '#';
    return cells;
}

bool NoBall(const Cells& cells) { return cells.find_first_of("12345678") == Cells::npos; }

bool BruteClearable(const Cells& cells, std::map<Cells, bool>& known)
{
    if (NoBall(cells))
        return true;
    if (const auto it = known.find(cells); it != known.end())
        return it->second;
    bool clearable = false;
    for (const Jump& jump : JumpsOf(cells))
        if ((clearable = BruteClearable(After(cells, jump), known)))
            break;
    known[cells] = clearable;
    return clearable;
}

// The hint's jump on the game's board, checked to be a legal one.
void ApplyHint(int16_t board[7][7], const SafeJump& hint)
{
    int toCol = 0, toRow = 0;
    ASSERT_TRUE(JumpTarget(board, hint.col, hint.row, hint.slot, toCol, toRow));
    ASSERT_TRUE(IsBall(board[hint.col][hint.row]));
    board[hint.col][hint.row] = CellEmpty;
    board[toCol][toRow] = CellBlock;
}

void ExpectHintsClear(int16_t board[7][7], const std::string& what)
{
    for (int step = 0; BallLeft(board); ++step) {
        SafeJump hint;
        ASSERT_TRUE(FindSafeJump(board, 1, 1, hint)) << what << ", jump " << step + 1 << ": no hint";
        ApplyHint(board, hint);
    }
}

std::vector<std::vector<int16_t>> LevelBoards()
{
    std::vector<std::vector<int16_t>> boards;
    auto add = [&](const int16_t board[7][7]) { boards.emplace_back(&board[0][0], &board[0][0] + 49); };
    for (int level = 1; level <= ShippedLevelCount; ++level) {
        int16_t board[7][7] = {};
        ShippedBoard(level, board);
        add(board);
    }
    return boards;
}

TEST(HintTest, HintsFromTheStartClearEveryShippedLevel)
{
    for (int level = 1; level <= ShippedLevelCount; ++level) {
        int16_t board[7][7] = {};
        ShippedBoard(level, board);
        ExpectHintsClear(board, "shipped level " + std::to_string(level));
    }
}

// Random play from every shipped level, each position checked: a hint when
// and only when the board can still be cleared, and one that keeps it so.
TEST(HintTest, AHintKeepsTheBoardClearableAndADeadEndGetsNone)
{
    std::mt19937 random(4711);
    std::map<Cells, bool> known;
    int deadEnds = 0, hints = 0;
    for (auto cells : LevelBoards()) {
        for (int game = 0; game < 12; ++game) {
            int16_t board[7][7];
            std::copy(cells.begin(), cells.end(), &board[0][0]);
            while (BallLeft(board)) {
                const Cells now = CellsOf(board);
                SafeJump hint;
                const bool given = FindSafeJump(board, 1 + random() % 6, 1 + random() % 6, hint);
                ASSERT_EQ(given, BruteClearable(now, known)) << now;
                if (given) {
                    int16_t after[7][7];
                    std::copy(&board[0][0], &board[0][0] + 49, &after[0][0]);
                    ApplyHint(after, hint);
                    EXPECT_TRUE(BruteClearable(CellsOf(after), known)) << now;
                    ++hints;
                } else {
                    ++deadEnds;
                }
                EXPECT_EQ(Clearable(board), given) << now;
                const std::vector<Jump> jumps = JumpsOf(now);
                if (jumps.empty())
                    break;
                const Jump jump = jumps[random() % jumps.size()];
                board[jump.from % 6 + 1][jump.from / 6 + 1] = CellEmpty;
                board[jump.to % 6 + 1][jump.to / 6 + 1] = CellBlock;
            }
        }
    }
    // Random play runs into dead ends far more often than not.
    EXPECT_GT(deadEnds, 100);
    EXPECT_GT(hints, 100);
}

// The ball under the cursor is preferred when it has a safe jump.
TEST(HintTest, PrefersTheBallUnderTheCursor)
{
    int16_t board[7][7] = {};
    board[1][1] = 2;   // column 1, row 1: down to row 3
    board[6][6] = 1;   // column 6, row 6: up to row 5 or left to column 5
    SafeJump hint;
    ASSERT_TRUE(FindSafeJump(board, 6, 6, hint));
    EXPECT_EQ(hint.col, 6);
    EXPECT_EQ(hint.row, 6);
    ASSERT_TRUE(FindSafeJump(board, 3, 3, hint));
    EXPECT_EQ(hint.col, 1);
    EXPECT_EQ(hint.row, 1);
    const int16_t cleared[7][7] = {};
    EXPECT_FALSE(FindSafeJump(cleared, 1, 1, hint));
    EXPECT_TRUE(Clearable(cleared));
}

}  // namespace
