// The move rule: which cells a ball may jump to.
#include "game/play/move_rules.h"

#include "game/state/game_state.h"

namespace {

bool OnBoard(int col, int row) { return col >= 1 && col <= 6 && row >= 1 && row <= 6; }

}  // namespace

bool IsBall(int16_t code) { return code != CellEmpty && code != CellBlock; }

void SlotStep(int slot, int& colStep, int& rowStep)
{
    // An unknown slot keeps the step 0, 0, which JumpTarget turns into "no target".
    colStep = 0;
    rowStep = 0;
    switch (slot) {
    case SlotDown: rowStep = 1; break;
    case SlotUp: rowStep = -1; break;
    case SlotRight: colStep = 1; break;
    case SlotLeft: colStep = -1; break;
    default: break;
    }
}

// A 3 at column 2, row 5 jumping up lands on row 5 - 3 = 2, and is allowed if that cell is empty.
// The target is written even when the result is false, so callers must look at the result first.
bool JumpTarget(const int16_t board[7][7], int col, int row, int slot, int& targetCol, int& targetRow)
{
    int colStep = 0;
    int rowStep = 0;
    SlotStep(slot, colStep, rowStep);
    // A 16-bit distance widened to int, so no code can overflow the sums below.
    const int distance = board[col][row];
    targetCol = col + colStep * distance;
    targetRow = row + rowStep * distance;
    // A slot that does not move (unknown slot, or distance 0) lands nowhere.
    if (targetCol == col && targetRow == row) return false;
    // OnBoard must stand first: it keeps a target such as column -1 from being used as an index.
    return OnBoard(targetCol, targetRow) && board[targetCol][targetRow] == CellEmpty;
}

// One ball can add up to four. A board without balls also gives 0; BallLeft tells that from a dead
// end.
int CountOpenMoves(const int16_t board[7][7])
{
    int count = 0;
    for (int row = 1; row <= 6; row++) {
        for (int col = 1; col <= 6; col++) {
            if (!IsBall(board[col][row])) continue;
            for (int slot = SlotDown; slot <= SlotLeft; slot++) {
                int tc = 0;
                int tr = 0;
                if (JumpTarget(board, col, row, slot, tc, tr)) count++;
            }
        }
    }
    return count;
}

void ListTargets(const int16_t board[7][7], int col, int row, int16_t targetCol[5], int16_t targetRow[5])
{
    // Cleared before the ball test, so an empty cell or a block leaves no targets of an earlier
    // ball behind.
    for (int slot = SlotDown; slot <= SlotLeft; slot++) {
        targetCol[slot] = 0;
        targetRow[slot] = 0;
    }
    if (!IsBall(board[col][row])) return;
    for (int slot = SlotDown; slot <= SlotLeft; slot++) {
        // Locals, because a refused jump still writes its landing cell, which must not reach the
        // slots.
        int tc = 0;
        int tr = 0;
        if (!JumpTarget(board, col, row, slot, tc, tr)) continue;
        targetCol[slot] = static_cast<int16_t>(tc);
        targetRow[slot] = static_cast<int16_t>(tr);
    }
}

bool BallLeft(const int16_t board[7][7])
{
    for (int col = 1; col <= 6; col++) {
        for (int row = 1; row <= 6; row++) {
            if (IsBall(board[col][row])) return true;
        }
    }
    return false;
}
