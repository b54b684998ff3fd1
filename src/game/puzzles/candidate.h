// Candidate boards, built backwards from a cleared board: start with blocks
// and some empty cells, then undo moves at random (a block becomes empty
// again and a ball appears where it jumped from). Every candidate can thus
// be cleared; the solver then measures how hard it is. The level tool and
// the game's puzzle sets share these steps, each with its own numbers.
#pragma once

#include <cstdint>
#include <functional>

// The next random number; the board steps take it modulo what they choose from.
using RandomSource = std::function<uint64_t()>;

struct CandidateShape {
    int balls = 6;
    int empties = 6;      // empty cells; a move never changes their number
    bool mirror = false;  // left-right symmetric boards (even counts)
};

// One random backward walk; false when it got stuck before placing all balls.
bool BuildCandidate(int16_t board[7][7], const CandidateShape& shape, const int distances[7], const RandomSource& next);

// Up to 1000 walks until one places every ball; false when none did.
bool FirstCandidate(int16_t board[7][7], const CandidateShape& shape, const int distances[7], const RandomSource& next);

// Swaps what two random cells hold (a ball moved to another row takes that
// row's distance); false, with the board unchanged, when they hold the same kind.
bool SwapCells(int16_t board[7][7], const int distances[7], const RandomSource& next);
