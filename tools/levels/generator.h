// Candidate levels, built backwards from a cleared board: start with blocks
// and some empty cells, then undo moves at random (a block becomes empty
// again and a ball appears where it jumped from). Every candidate can thus
// be cleared; the solver then measures how hard it is.
#pragma once

#include <cstdint>
#include <iosfwd>

struct GenerateOptions {
    int balls = 6;
    int empties = 6;      // empty cells; a move never changes their number
    int count = 100;      // candidates wanted
    uint64_t seed = 1;
    bool mirror = false;  // left-right symmetric boards (even counts)
};

// Hill-climbs from a random candidate towards a board whose random-play
// share is `targetShare`, by swapping what two cells hold (a ball moved to
// another row takes that row's distance) and keeping only solvable boards.
// Prints the best board found, in the same line format.
void PrintTunedCandidate(const GenerateOptions& options, double targetShare, int steps, const int distances[7],
                         std::ostream& out);

// One line per distinct candidate: picture, balls, empty cells, random-play
// share, winning move orders, safe/legal first moves.
void PrintCandidates(const GenerateOptions& options, const int distances[7], std::ostream& out);
