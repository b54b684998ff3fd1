// The exhaustive, memoised search for a board's solutions.
#include "game/puzzles/solver.h"

#include <bit>
#include <unordered_map>
#include <unordered_set>

#include "game/play/move_rules.h"
#include "game/puzzles/random.h"
#include "game/state/game_state.h"

namespace {

struct StateKey {
    uint64_t balls = 0;
    uint64_t blocks = 0;
    bool operator==(const StateKey&) const = default;
};

struct StateKeyHash {
    size_t operator()(const StateKey& k) const { return static_cast<size_t>(MixBits(k.balls ^ MixBits(k.blocks))); }
};

struct Outcome {
    uint64_t orders = 0;  // winning move sequences from here
    double share = 0;     // chance that random play clears the board from here
    uint64_t fixedShare = 0;  // the same in units of 1 / ShareOne, rounded down
};

uint64_t AddSaturating(uint64_t a, uint64_t b) { return a > OrdersSaturated - b ? OrdersSaturated : a + b; }

constexpr int MaxMoves = 36 * 4;

uint64_t CellBit(int col, int row) { return uint64_t{1} << ((col - 1) * 6 + (row - 1)); }

class Search {
public:
    explicit Search(const int16_t board[7][7], bool countEndBoards = true) : countEndBoards_(countEndBoards)
    {
        for (int col = 1; col <= 6; col++) {
            for (int row = 1; row <= 6; row++) {
                cells_[col][row] = board[col][row];
                if (board[col][row] == CellBlock) blocks_ |= CellBit(col, row);
                else if (board[col][row] != CellEmpty) balls_ |= CellBit(col, row);
            }
        }
    }

    // The moves open to the player: every target ComputeTargets would
    // offer, ball by ball, column by column.
    int LegalMoves(Move moves[MaxMoves]) const
    {
        int count = 0;
        for (uint64_t rest = balls_; rest != 0; rest &= rest - 1) {
            const int bit = std::countr_zero(rest);
            const int col = bit / 6 + 1;
            const int row = bit % 6 + 1;
            int16_t tc[5];
            int16_t tr[5];
            ListTargets(cells_, col, row, tc, tr);
            for (int slot = SlotDown; slot <= SlotLeft; slot++) {
                if (tc[slot] != 0) moves[count++] = Move{col, row, slot, tc[slot], tr[slot]};
            }
        }
        return count;
    }

    Outcome Visit()
    {
        if (balls_ == 0) {
            if (countEndBoards_)
                endBoards_.insert(blocks_);
            return Outcome{1, 1.0, ShareOne};
        }
        const StateKey key{balls_, blocks_};
        if (const auto it = memo_.find(key); it != memo_.end()) return it->second;
        Outcome result;
        Move moves[MaxMoves];
        const int count = LegalMoves(moves);
        for (int i = 0; i < count; i++) {
            const Outcome child = VisitAfter(moves[i]);
            result.orders = AddSaturating(result.orders, child.orders);
            result.share += child.share;
            result.fixedShare += child.fixedShare;
        }
        if (count > 0) {
            result.share /= count;
            result.fixedShare /= static_cast<uint64_t>(count);
        }
        memo_.emplace(key, result);
        return result;
    }

    Outcome VisitAfter(const Move& move)
    {
        const int16_t code = cells_[move.col][move.row];
        Play(move);
        const Outcome child = Visit();
        cells_[move.toCol][move.toRow] = CellEmpty;
        cells_[move.col][move.row] = code;
        balls_ |= CellBit(move.col, move.row);
        blocks_ &= ~CellBit(move.toCol, move.toRow);
        return child;
    }

    void Play(const Move& move)
    {
        cells_[move.col][move.row] = CellEmpty;
        cells_[move.toCol][move.toRow] = CellBlock;
        balls_ &= ~CellBit(move.col, move.row);
        blocks_ |= CellBit(move.toCol, move.toRow);
    }

    size_t States() const { return memo_.size(); }
    size_t EndBoards() const { return endBoards_.size(); }

private:
    int16_t cells_[7][7] = {};
    uint64_t balls_ = 0;   // cells that are neither empty nor a block
    uint64_t blocks_ = 0;
    bool countEndBoards_;
    std::unordered_map<StateKey, Outcome, StateKeyHash> memo_;
    std::unordered_set<uint64_t> endBoards_;  // block masks of cleared boards reached
};

int CountBalls(const int16_t board[7][7])
{
    int balls = 0;
    for (int col = 1; col <= 6; col++) {
        for (int row = 1; row <= 6; row++) balls += board[col][row] != CellEmpty && board[col][row] != CellBlock;
    }
    return balls;
}

// Follows the first winning move of each state to the cleared board.
std::vector<Move> OneSolution(Search& search)
{
    std::vector<Move> solution;
    Move moves[MaxMoves];
    for (bool found = true; found;) {
        found = false;
        const int count = search.LegalMoves(moves);
        for (int i = 0; i < count && !found; i++) {
            if (search.VisitAfter(moves[i]).orders == 0) continue;
            search.Play(moves[i]);
            solution.push_back(moves[i]);
            found = true;
        }
    }
    return solution;
}

}  // namespace

Analysis AnalyseBoard(const int16_t board[7][7])
{
    Analysis a;
    a.balls = CountBalls(board);
    Search search{board};
    const Outcome start = search.Visit();
    a.winningOrders = start.orders;
    a.randomShare = start.share;
    a.fixedShare = start.fixedShare;
    a.solvable = start.orders > 0;
    Move moves[MaxMoves];
    a.firstMoves = search.LegalMoves(moves);
    for (int i = 0; i < a.firstMoves; i++) a.safeFirstMoves += search.VisitAfter(moves[i]).orders > 0;
    a.states = search.States();
    a.endBoards = search.EndBoards();
    if (a.solvable) a.solution = OneSolution(search);
    return a;
}

uint64_t RandomShareOf(const int16_t board[7][7])
{
    Search search{board, false};
    return search.Visit().fixedShare;
}

std::string MoveText(const Move& move)
{
    static const char* const directions[] = {"", "down", "up", "right", "left"};
    return "column " + std::to_string(move.col) + ", row " + std::to_string(move.row) + ": " +
           directions[move.slot] + " to column " + std::to_string(move.toCol) + ", row " +
           std::to_string(move.toRow);
}
