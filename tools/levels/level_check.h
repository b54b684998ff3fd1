// Validation of the shipped levels and the table for the level notes.
#pragma once

#include <iosfwd>
#include <string>

struct LevelPaths {
    std::string levelsDir;       // holds Level.1 .. Level.19
    std::string distancesFile;   // row_distances.txt
};

constexpr int ShippedLevels = 19;

// Checks every level: exact file form, the game's reader, codes allowed
// in its row, solvable, has traps, not easier than the one before, fits
// the countdown. Prints each fault; returns the exit code (0 when none).
int CheckLevels(const LevelPaths& paths, std::ostream& out);

// The Markdown table of the level notes. Returns the exit code.
int PrintLevelTable(const LevelPaths& paths, std::ostream& out);
