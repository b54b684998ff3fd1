// Candidate boards built backwards from a cleared board.
#include "game/puzzles/candidate.h"

#include <vector>

#include "game/play/move_rules.h"
#include "game/state/game_state.h"

namespace {

struct Cell {
    int col = 0;
    int row = 0;
};

struct UndoMove {
    Cell from;  // becomes the ball
    Cell to;    // the block that becomes empty again
};

bool OnBoard(Cell c) { return c.col >= 1 && c.col <= 6 && c.row >= 1 && c.row <= 6; }

// Column 2 becomes column 5; the row stays, and with it the jump distance.
Cell Mirror(Cell c) { return Cell{7 - c.col, c.row}; }

// n must not be 0; BuildCandidate checks for an empty list before it picks.
size_t Pick(const RandomSource& next, size_t n) { return static_cast<size_t>(next() % n); }

Cell RandomCell(const RandomSource& next)
{
    const int col = static_cast<int>(Pick(next, 6)) + 1;
    return Cell{col, static_cast<int>(Pick(next, 6)) + 1};
}

// Lists each jump that could have led to this board: an empty cell the ball left, and a block at
// the distance of that cell's row. With distance 2, an empty (3, 2) and a block at (5, 2) make
// one.
std::vector<UndoMove> UndoMoves(const int16_t board[7][7], const int distances[7])
{
    std::vector<UndoMove> moves;
    for (int col = 1; col <= 6; col++) {
        for (int row = 1; row <= 6; row++) {
            if (board[col][row] != CellEmpty) continue;
            for (int slot = SlotDown; slot <= SlotLeft; slot++) {
                int dc = 0;
                int dr = 0;
                SlotStep(slot, dc, dr);
                const Cell to{col + dc * distances[row], row + dr * distances[row]};
                if (OnBoard(to) && board[to.col][to.row] == CellBlock) moves.push_back(UndoMove{{col, row}, to});
            }
        }
    }
    return moves;
}

// Both cells are checked before either is written, so a refused move changes nothing. This matters
// for a mirrored move, which was not taken from the list of UndoMoves.
bool Undo(int16_t board[7][7], const UndoMove& m, const int distances[7])
{
    if (board[m.from.col][m.from.row] != CellEmpty || board[m.to.col][m.to.row] != CellBlock) return false;
    board[m.to.col][m.to.row] = CellEmpty;
    board[m.from.col][m.from.row] = static_cast<int16_t>(distances[m.from.row]);
    return true;
}

// Cells already emptied are drawn again, so empties may be at most 36, or the loop would not end.
void PlaceEmpties(int16_t board[7][7], const CandidateShape& o, const RandomSource& next)
{
    for (int placed = 0; placed < o.empties;) {
        const Cell c = RandomCell(next);
        if (board[c.col][c.row] != CellBlock) continue;
        board[c.col][c.row] = CellEmpty;
        placed++;
        // Pairs are emptied together, so the mirror cell is still a block here; with an odd count
        // the last cell stays single.
        if (o.mirror && placed < o.empties) {
            board[7 - c.col][c.row] = CellEmpty;
            placed++;
        }
    }
}

}  // namespace

// Each undone move turns one block into a ball, so 4 balls and 6 empties leave 26 blocks. On false
// the board is left half built.
bool BuildCandidate(int16_t board[7][7], const CandidateShape& o, const int distances[7], const RandomSource& next)
{
    for (int col = 1; col <= 6; col++) {
        for (int row = 1; row <= 6; row++) board[col][row] = CellBlock;
    }
    PlaceEmpties(board, o, next);
    for (int balls = 0; balls < o.balls;) {
        const std::vector<UndoMove> moves = UndoMoves(board, distances);
        if (moves.empty()) return false;
        const UndoMove m = moves[Pick(next, moves.size())];
        Undo(board, m, distances);
        balls++;
        if (o.mirror && balls < o.balls) {
            if (!Undo(board, UndoMove{Mirror(m.from), Mirror(m.to)}, distances)) return false;
            balls++;
        }
    }
    return true;
}

// A failed walk needs no tidying, as the next one refills all 36 cells and goes on with further
// random numbers.
bool FirstCandidate(int16_t board[7][7], const CandidateShape& shape, const int distances[7], const RandomSource& next)
{
    for (int attempt = 0; attempt < 1000; attempt++) {
        if (BuildCandidate(board, shape, distances, next)) return true;
    }
    return false;
}

// The new board was not reached by undoing moves, so it may no longer be clearable; the caller has
// to find out.
bool SwapCells(int16_t board[7][7], const int distances[7], const RandomSource& next)
{
    const Cell a = RandomCell(next);
    const Cell b = RandomCell(next);
    const int16_t codeA = board[a.col][a.row];
    const int16_t codeB = board[b.col][b.row];
    const bool ballA = codeA != CellEmpty && codeA != CellBlock;
    const bool ballB = codeB != CellEmpty && codeB != CellBlock;
    // Two balls count as the same kind even with different codes: each would take its new row's
    // distance, leaving the board as it was.
    if (codeA == codeB || (ballA && ballB)) return false;
    board[a.col][a.row] = ballB ? static_cast<int16_t>(distances[a.row]) : codeB;
    board[b.col][b.row] = ballA ? static_cast<int16_t>(distances[b.row]) : codeA;
    return true;
}
