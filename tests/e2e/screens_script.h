// A game that visits every screen once, with a snapshot of each: the
// start-up dialog, the title and its table, play, a jump, a save and a
// load, all 19 levels to the won picture, the table with a new first place and
// its name; then a second game given up at once: the game-over picture
// and the table with the score line. The same script plays in every
// language; the snapshots are the screenshots of docs/screens.
#pragma once

#include <string>
#include <vector>

// Run in a folder holding the level files (the solver plays them).
std::string ScreensScript(bool cga);
// The names of its snapshots, in the order taken.
const std::vector<std::string>& ScreenNames();
