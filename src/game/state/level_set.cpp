// The set of levels played: its files, table and saved game.
#include "game/state/level_set.h"

LevelSet levelSet;

std::string SetFilePath(const char* name) { return levelSet.dataDir + name; }
