// A folder of the player's levels (--levels DIR), read whole at the start:
// every Level.N is read, checked and kept as it was read, so the set played
// is exactly the boards its id names, whatever happens to the files later.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int MaxFolderLevels = 99;

struct FolderBoard {
    int16_t cells[7][7] = {};
};

struct LevelFolder {
    std::vector<FolderBoard> boards;   // level N at N - 1
    std::string id;                    // "levels-" and a hash of the files as read
};

// False with `error` for a folder that is no set: no Level.1, more than 99
// levels, or one missing between. A level file that cannot be read or
// holds something that is no number ends the program with the run-time
// error play would give (2, 100, 106), before anything is written.
bool ReadLevelFolder(const std::string& dir, LevelFolder& folder, std::string& error);
