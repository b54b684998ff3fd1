// Which set of levels to play: the shipped one, a folder (--levels DIR),
// the set of a seed (--puzzles SEED) or the puzzle of a day (--daily,
// --date YYYY-MM-DD). The options are read with the others; the set is
// chosen once the command line is whole.
#pragma once

#include <string>
#include <string_view>

#include "game/state/language.h"

enum class OptionTaken { No, Yes, Error };

// Reads argv[i] (and its value) when it is one of the set options.
OptionTaken ParseSetOption(int argc, char** argv, int& i, std::string& error);

// The lines of --help for the set options.
std::string SetUsageText(Language language);

// Makes the chosen set the one played (game/level_set.h) and prepares its
// folder. False with `error` for a wrong command line.
bool ChooseLevelSet(std::string& error);

// Back to the shipped set and no set options read (tests run many games).
void ResetSetChoice();

// The set's name as the window's title shows it, in the words of the
// messages in use; empty for the shipped set.
std::string SetName();
