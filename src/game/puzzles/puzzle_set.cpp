// A set of 19 new levels made from a seed.
#include "game/puzzles/puzzle_set.h"

#include <bit>
#include <charconv>
#include <climits>
#include <string>

#include "game/puzzles/candidate.h"
#include "game/puzzles/random.h"
#include "game/puzzles/shipped_boards.h"
#include "game/puzzles/solver.h"

const int PuzzleRowDistances[7] = {0, 1, 2, 3, 3, 2, 1};

namespace {

// The shipped levels' numbers of balls; the share falls by a fifth a level
// (the shipped set's falls by a quarter, a curve the search cannot reach
// for the last levels in its time); few empty cells keep the search fast.
constexpr PuzzlePlan Plans[PuzzleSetLevels] = {
    {4, 6, 10000}, {4, 4, 8000}, {5, 6, 6400}, {5, 6, 5120}, {6, 6, 4100}, {6, 6, 3280}, {7, 6, 2620},
    {7, 6, 2100},  {8, 6, 1680}, {8, 6, 1340}, {9, 6, 1070}, {9, 6, 860},  {10, 6, 690}, {10, 6, 550},
    {11, 6, 440},  {11, 6, 350}, {12, 6, 280}, {12, 6, 225}, {13, 6, 180},
};

// A miss this small is on the curve: within about 19 % of the target.
constexpr int32_t GoodMiss = 64;
// Boards measured at most for one level; the best found is taken after.
constexpr int MaxTrials = 400;
// A climb that ends further off (a factor of 1.5) starts again, so often.
constexpr int32_t FarMiss = 150;
constexpr int MaxClimbs = 3;

// log2(x) in 1/256, rounded down; x > 0. Whole-number steps only.
int32_t Log2Fixed(uint64_t x)
{
    const int top = 63 - std::countl_zero(x);
    uint64_t m = top >= 31 ? x >> (top - 31) : x << (31 - top);  // in [2^31, 2^32)
    int32_t result = top * 256;
    for (int bit = 128; bit != 0; bit >>= 1) {
        m = (m * m) >> 31;
        if (m >= (uint64_t{1} << 32)) {
            m >>= 1;
            result += bit;
        }
    }
    return result;
}

struct Trial {
    int16_t cells[7][7] = {};
    int32_t miss = INT32_MAX;
};

// The solver's states all boards of a level may take together (about
// 0.6 s of a core natively): a board whose search would go beyond counts
// as one that cannot be cleared, and the best board found so far is taken.
// Every level of the sets shared before this bound needed fewer (the
// largest of the committed ones 4.3 million), so they keep their boards.
constexpr size_t MaxLevelStates = 6'000'000;

int32_t MissOf(const Trial& t, uint64_t target, PuzzleWork& work)
{
    if (IsShippedBoard(t.cells)) return INT32_MAX;
    const BoundedShare share = RandomShareWithin(t.cells, MaxLevelStates - work.states);
    work.states += share.states;
    work.largestBoard = share.states > work.largestBoard ? share.states : work.largestBoard;
    work.trials++;
    if (!share.complete) return INT32_MAX;
    return ShareMiss(share.fixedShare, target);
}

}  // namespace

PuzzlePlan PlanOfLevel(int level) { return Plans[level - 1]; }

int32_t ShareMiss(uint64_t fixedShare, uint64_t fixedTarget)
{
    if (fixedShare == 0) return INT32_MAX;
    const int32_t d = Log2Fixed(fixedShare) - Log2Fixed(fixedTarget);
    return d < 0 ? -d : d;
}

std::optional<uint64_t> ParsePuzzleSeed(std::string_view text)
{
    if (text.empty() || text.size() > 32) return std::nullopt;
    bool digitsOnly = true;
    std::string word;
    for (const char c : text) {
        const bool digit = c >= '0' && c <= '9';
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!digit && !letter) return std::nullopt;
        digitsOnly = digitsOnly && digit;
        word += letter && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (!digitsOnly) return HashText(word.c_str());
    uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool ValidDate(std::string_view date)
{
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') return false;
    int parts[3] = {};
    const size_t starts[3] = {0, 5, 8};
    const size_t sizes[3] = {4, 2, 2};
    for (int k = 0; k < 3; k++) {
        const char* first = date.data() + starts[k];
        const auto [end, ec] = std::from_chars(first, first + sizes[k], parts[k]);
        if (ec != std::errc() || end != first + sizes[k]) return false;
    }
    const int year = parts[0];
    const int month = parts[1];
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int days[13] = {0, 31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return year >= 1970 && month >= 1 && month <= 12 && parts[2] >= 1 && parts[2] <= days[month];
}

uint64_t DailySeed(std::string_view date)
{
    // A date holds '-', which no seed word does: the puzzle of a day is
    // never the set of a word.
    return HashText(std::string(date).c_str());
}

// A backward-built board, then swaps of two cells, kept while they bring
// the random-play share nearer the level's target (now and then a slightly
// worse one, to leave a local best). Only boards the solver clears count.
// A climb that ends far from the target is tried again from a new board.
void MakePuzzleLevel(uint64_t seed, int level, int16_t board[7][7], PuzzleWork* work)
{
    PuzzleWork counted;
    PuzzleWork& used = work ? *work : counted;
    used = PuzzleWork{};
    const auto spent = [&used] { return used.states >= MaxLevelStates; };
    const PuzzlePlan plan = Plans[level - 1];
    const uint64_t target = ShareOne / 10000 * static_cast<uint64_t>(plan.targetShare);
    SplitMix64 rng{MixBits(seed) ^ MixBits(static_cast<uint64_t>(level))};
    const RandomSource next = [&rng] { return rng(); };
    const CandidateShape shape{plan.balls, plan.empties, false};
    Trial best;
    Trial first;   // solvable as built: the board when none was measured in full
    for (int climb = 0; climb < MaxClimbs && best.miss > FarMiss && !spent(); climb++) {
        Trial current;
        while (!FirstCandidate(current.cells, shape, PuzzleRowDistances, next)) {
        }
        current.miss = MissOf(current, target, used);
        if (climb == 0) first = current;
        if (current.miss < best.miss) best = current;
        for (int trials = 0; trials < MaxTrials && best.miss > GoodMiss && !spent();) {
            Trial trial = current;
            if (!SwapCells(trial.cells, PuzzleRowDistances, next)) continue;
            trials++;
            trial.miss = MissOf(trial, target, used);
            if (trial.miss == INT32_MAX) continue;
            const bool nearlyAsGood = trial.miss - current.miss <= GoodMiss && next() % 8 == 0;
            if (trial.miss > current.miss && !nearlyAsGood) continue;
            current = trial;
            if (current.miss < best.miss) best = current;
        }
    }
    const Trial& chosen = best.miss == INT32_MAX ? first : best;
    for (int col = 1; col <= 6; col++) {
        for (int row = 1; row <= 6; row++) board[col][row] = chosen.cells[col][row];
    }
}
