// The set of levels a game plays: the shipped one (Level.1 .. Level.19 in
// the working folder), a folder of the player's, or one made from a seed.
// Another set keeps its saved game and high-score table in a folder of its
// own, so the shipped set's files are never touched by it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct LevelSet {
    int count = 19;           // the game is won after level `count`
    std::string levelsDir;    // where Level.N is read; empty: the working folder
    std::string dataDir;      // where Savegame.dat and HISCORE.DAT live, with '/'; empty: the working folder
    // A made set's boards come from here instead of files.
    std::function<void(int level, int16_t board[7][7])> makeBoard;
};

extern LevelSet levelSet;

// The path of the set's own file `name` (the saved game, the table).
std::string SetFilePath(const char* name);
