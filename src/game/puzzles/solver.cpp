// The exhaustive, memoised search for a board's solutions.
#include "game/puzzles/solver.h"

#include <algorithm>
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

// The states of one share search in open addressing: a slot is taken
// while it holds the table's current generation, so a new search empties
// the table by counting up, not by clearing it.
class ShareMemo {
public:
    void Begin()
    {
        if (++generation_ == 0) {
            std::fill(slots_.begin(), slots_.end(), Slot{});
            generation_ = 1;
        }
        size_ = 0;
    }

    // The slot of a state; `found` tells whether it holds the state already.
    uint64_t* Find(uint64_t balls, uint64_t blocks, bool& found)
    {
        if (slots_.empty() || (size_ + 1) * 2 > slots_.size()) Grow();
        Slot* slot = Probe(balls, blocks);
        found = slot->generation == generation_;
        return &slot->share;
    }

    // Takes the state whose share Find gave the slot of.
    void Keep(uint64_t balls, uint64_t blocks, uint64_t share)
    {
        Slot* slot = Probe(balls, blocks);
        *slot = Slot{balls, blocks, share, generation_};
        size_++;
    }

    size_t Size() const { return size_; }

private:
    struct Slot {
        uint64_t balls = 0;
        uint64_t blocks = 0;
        uint64_t share = 0;
        uint32_t generation = 0;
    };

    Slot* Probe(uint64_t balls, uint64_t blocks)
    {
        const size_t mask = slots_.size() - 1;
        size_t i = static_cast<size_t>(MixBits(balls * 0x9E3779B97F4A7C15ull ^ blocks)) & mask;
        while (slots_[i].generation == generation_ && (slots_[i].balls != balls || slots_[i].blocks != blocks))
            i = (i + 1) & mask;
        return &slots_[i];
    }

    void Grow()
    {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 4096 : old.size() * 2, Slot{});
        for (const Slot& slot : old) {
            if (slot.generation == generation_) *Probe(slot.balls, slot.blocks) = slot;
        }
    }

    std::vector<Slot> slots_;
    uint32_t generation_ = 0;
    size_t size_ = 0;
};

// The random-play share alone, in whole numbers, with a bound on its states:
// the same moves in the same order, sums and divisions as Search::Visit,
// so the same share. A ball never moves but to become a block elsewhere,
// so its jumps are found once, on the board as given (the game's own
// steps and distances); a jump is open while its target cell is empty.
class ShareSearch {
public:
    ShareSearch(const int16_t board[7][7], ShareMemo& memo, size_t maxStates) : memo_(memo), maxStates_(maxStates)
    {
        memo_.Begin();
        for (int col = 1; col <= 6; col++) {
            for (int row = 1; row <= 6; row++) {
                const int bit = (col - 1) * 6 + (row - 1);
                if (board[col][row] == CellBlock) blocks_ |= CellBit(col, row);
                else if (board[col][row] != CellEmpty) balls_ |= CellBit(col, row);
                if (!IsBall(board[col][row])) continue;
                for (int slot = SlotDown; slot <= SlotLeft; slot++) {
                    int colStep = 0;
                    int rowStep = 0;
                    SlotStep(slot, colStep, rowStep);
                    const int toCol = col + colStep * board[col][row];
                    const int toRow = row + rowStep * board[col][row];
                    const bool moves = toCol != col || toRow != row;
                    const bool onBoard = toCol >= 1 && toCol <= 6 && toRow >= 1 && toRow <= 6;
                    jumps_[bit][slot - SlotDown] = moves && onBoard ? CellBit(toCol, toRow) : 0;
                }
            }
        }
    }

    uint64_t Visit()
    {
        if (balls_ == 0) return ShareOne;
        bool found = false;
        if (const uint64_t* known = memo_.Find(balls_, blocks_, found); found) return *known;
        if (entered_ >= maxStates_) {
            overBudget_ = true;
            return 0;
        }
        entered_++;
        const uint64_t taken = balls_ | blocks_;
        uint64_t sum = 0;
        int count = 0;
        for (uint64_t rest = balls_; rest != 0 && !overBudget_; rest &= rest - 1) {
            const int bit = std::countr_zero(rest);
            for (const uint64_t to : jumps_[bit]) {
                if (to == 0 || (to & taken) != 0) continue;
                const uint64_t from = uint64_t{1} << bit;
                balls_ &= ~from;
                blocks_ |= to;
                sum += Visit();
                balls_ |= from;
                blocks_ &= ~to;
                count++;
                if (overBudget_) break;
            }
        }
        const uint64_t share = count > 0 ? sum / static_cast<uint64_t>(count) : 0;
        if (!overBudget_) memo_.Keep(balls_, blocks_, share);
        return share;
    }

    size_t States() const { return entered_; }
    bool OverBudget() const { return overBudget_; }

private:
    ShareMemo& memo_;
    size_t entered_ = 0;   // states begun: the bound holds while the search is deep
    const size_t maxStates_;
    uint64_t jumps_[36][4] = {};  // per cell and slot: the target cell's bit, 0 for none
    uint64_t balls_ = 0;
    uint64_t blocks_ = 0;
    bool overBudget_ = false;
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

BoundedShare RandomShareWithin(const int16_t board[7][7], size_t maxStates)
{
    // One table per thread, kept between boards: the generator measures
    // hundreds of boards a level, and a fresh hash map each time cost more
    // than the search itself.
    thread_local ShareMemo memo;
    ShareSearch search{board, memo, maxStates};
    const uint64_t share = search.Visit();
    if (search.OverBudget()) return BoundedShare{0, false, search.States()};
    return BoundedShare{share, true, search.States()};
}

std::string MoveText(const Move& move)
{
    static const char* const directions[] = {"", "down", "up", "right", "left"};
    return "column " + std::to_string(move.col) + ", row " + std::to_string(move.row) + ": " +
           directions[move.slot] + " to column " + std::to_string(move.toCol) + ", row " +
           std::to_string(move.toRow);
}
