// Sets of new levels made from a seed alone: 19 boards with the shipped
// set's numbers of balls and empty cells and its falling random-play share.
// Every decision is made in whole numbers on splitmix64's numbers, so a
// seed gives the same boards in every build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

constexpr int PuzzleSetLevels = 19;

// What a level aims at: its shape and its random-play share in 1/10000.
struct PuzzlePlan {
    int balls = 0;
    int empties = 0;
    int targetShare = 0;
};

PuzzlePlan PlanOfLevel(int level);

// A seed as the player writes it: a whole number from 0 to 2^64 - 1, or a
// word of 1 to 32 letters and digits (letter case does not count), which
// names a number by a fixed hash. nullopt for anything else.
std::optional<uint64_t> ParsePuzzleSeed(std::string_view text);

// A day as YYYY-MM-DD, a real date of the years 1970 to 9999.
bool ValidDate(std::string_view date);

// The seed of the puzzle of the day `date` (YYYY-MM-DD).
uint64_t DailySeed(std::string_view date);

// Level `level` (1..19) of the set of `seed`, independent of the others:
// it can be made when it is needed.
// Its work is bounded by a count of the solver's states, never by a clock,
// so that it comes out alike everywhere; `work`, if given, gets the count.
struct PuzzleWork {
    size_t states = 0;         // solver states visited for the level
    size_t largestBoard = 0;   // the most for one board
    int trials = 0;            // boards measured
};
void MakePuzzleLevel(uint64_t seed, int level, int16_t board[7][7], PuzzleWork* work = nullptr);

// The distance of a ball in each row (levels/row_distances.txt).
extern const int PuzzleRowDistances[7];

// |log2(share / target)| in 1/256, the measure of a miss; INT32_MAX for a
// board that cannot be cleared (share 0).
int32_t ShareMiss(uint64_t fixedShare, uint64_t fixedTarget);
