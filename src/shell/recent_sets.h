// The folders of puzzle sets played: the list sets/recent.txt names them,
// the last played first. Past the 100 most recent, a set's folder (its
// table and saved game) is removed unless its table holds a place a player
// earned.
#pragma once

#include <string>

constexpr int KeptRecentSets = 100;

// Puts `id` at the head of the list in `setsDir` and prunes the old ones.
void NoteSetPlayed(const std::string& setsDir, const std::string& id);
