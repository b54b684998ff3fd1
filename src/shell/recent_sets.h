// The folders of puzzle sets played: the list sets/recent.txt names them,
// the last played first. Past the 100 most recent, a set's folder is
// removed when it holds nothing of the player's (no saved game, no place
// earned, no other file, in any letter case), with a line on stderr; a
// folder that could not be removed stays on the list.
#pragma once

#include <string>

constexpr int KeptRecentSets = 100;

// Puts `id` at the head of the list in `setsDir` and prunes the old ones.
void NoteSetPlayed(const std::string& setsDir, const std::string& id);
