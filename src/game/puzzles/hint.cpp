/*
 * Answers whether a board can still be cleared, and by which jump, by trying jumps on a private
 * copy of it. ClearableFromHere and ClearableAfter call each other through SafeSlotOf, one jump
 * deeper each time, and every jump is undone on the way back. Each public function builds its own
 * Search, so dead ends are shared between the balls of one question but not between questions.
 */
#include "game/puzzles/hint.h"

#include <bit>
#include <unordered_set>

#include "game/play/move_rules.h"
#include "game/puzzles/random.h"
#include "game/state/game_state.h"

namespace {

// Column by column from bit 0: (2, 3) is bit 8 and (6, 6) is bit 35.
uint64_t CellBit(int col, int row) { return uint64_t{1} << ((col - 1) * 6 + (row - 1)); }

// Balls never move but to become blocks, so which balls are left and
// where the blocks are fixes every cell.
struct Key {
    uint64_t balls = 0;
    uint64_t blocks = 0;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    // The masks share no bit, so a plain XOR would give the same value for all states with the
    // same occupied cells; mixing blocks first avoids that.
    size_t operator()(const Key& k) const { return static_cast<size_t>(MixBits(k.balls ^ MixBits(k.blocks))); }
};

// cells_ and key_ describe the same board and must change together.
class Search {
public:
    explicit Search(const int16_t board[7][7])
    {
        for (int col = 1; col <= 6; ++col) {
            for (int row = 1; row <= 6; ++row) {
                cells_[col][row] = board[col][row];
                if (board[col][row] == CellBlock)
                    key_.blocks |= CellBit(col, row);
                else if (board[col][row] != CellEmpty)
                    key_.balls |= CellBit(col, row);
            }
        }
    }

    bool Cleared() const { return key_.balls == 0; }

    // A jump of the ball at (col, row) after which the board can be
    // cleared; slot 0 when it has none.
    int SafeSlotOf(int col, int row)
    {
        // Local to each call, because the recursion lists targets again before this loop is done.
        int16_t tc[5];
        int16_t tr[5];
        ListTargets(cells_, col, row, tc, tr);
        for (int slot = SlotDown; slot <= SlotLeft; ++slot) {
            if (tc[slot] != 0 && ClearableAfter(col, row, tc[slot], tr[slot]))
                return slot;
        }
        return 0;
    }

    bool ClearableFromHere()
    {
        if (Cleared())
            return true;
        if (deadEnds_.contains(key_))
            return false;
        // Walks a copy of the mask, clearing its lowest set bit each round; bit 8 gives column 2,
        // row 3.
        for (uint64_t rest = key_.balls; rest != 0; rest &= rest - 1) {
            const int bit = std::countr_zero(rest);
            if (SafeSlotOf(bit / 6 + 1, bit % 6 + 1) != 0)
                return true;
        }
        // By now every jump has been undone, so key_ is again the state that was asked about.
        deadEnds_.insert(key_);
        return false;
    }

private:
    // Each jump uses up a ball, so the depth never exceeds the number of balls.
    bool ClearableAfter(int col, int row, int toCol, int toRow)
    {
        // The ball's code is not in the key, so it is kept here to be put back.
        const int16_t code = cells_[col][row];
        cells_[col][row] = CellEmpty;
        cells_[toCol][toRow] = CellBlock;
        key_.balls &= ~CellBit(col, row);
        key_.blocks |= CellBit(toCol, toRow);
        const bool clearable = ClearableFromHere();
        cells_[toCol][toRow] = CellEmpty;
        cells_[col][row] = code;
        key_.balls |= CellBit(col, row);
        key_.blocks &= ~CellBit(toCol, toRow);
        return clearable;
    }

    int16_t cells_[7][7] = {};
    Key key_;
    std::unordered_set<Key, KeyHash> deadEnds_;
};

}  // namespace

bool FindSafeJump(const int16_t board[7][7], int col, int row, SafeJump& jump)
{
    Search search{board};
    if (search.Cleared())
        return false;
    auto tryBall = [&](int c, int r) {
        if (!IsBall(board[c][r]))
            return false;
        const int slot = search.SafeSlotOf(c, r);
        if (slot != 0)
            jump = SafeJump{c, r, slot};
        return slot != 0;
    };
    // The range is checked first, as tryBall reads the board at this cell.
    if (col >= 1 && col <= 6 && row >= 1 && row <= 6 && tryBall(col, row))
        return true;
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 6; ++c)
            if ((c != col || r != row) && tryBall(c, r))
                return true;
    return false;
}

bool Clearable(const int16_t board[7][7])
{
    Search search{board};
    return search.ClearableFromHere();
}
