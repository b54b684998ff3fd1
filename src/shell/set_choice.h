// Which set of levels to play: the shipped one, a folder (--levels DIR),
// the set of a seed (--puzzles SEED) or the puzzle of a day (--daily,
// --date YYYY-MM-DD). The options are read with the others; the set is
// chosen once the command line is whole.
#pragma once

#include <string>
#include <string_view>

#include "game/state/language.h"
#include "game/stats/stats_record.h"

enum class OptionTaken { No, Yes, Error };

// Reads argv[i] (and its value) when it is one of the set options.
OptionTaken ParseSetOption(int argc, char** argv, int& i, std::string& error);

// The lines of --help for the set options.
const char* SetUsageText(Language language);

// Makes the chosen set the one played (game/level_set.h) and prepares its
// folder. False with `error` for a wrong command line.
bool ChooseLevelSet(std::string& error);

// Back to the shipped set and no set options read (tests run many games).
void ResetSetChoice();

// The set's name as the window's title shows it; empty for the shipped set.
std::string SetName(Language language);

// How the statistics know the chosen set: its kind, its key among the best
// scores, the puzzle's day, and for a set made from a seed or a day the
// link that shares it (the page's address, else the command).
struct RecordedSet {
    bool recorded = false;   // false for the shipped set, which keeps only its table
    bool shared = false;     // a made set: its result is shared
    SetKind kind = SetKind::Puzzles;
    std::string key;
    std::string date;
    std::string link;
};
RecordedSet ChosenSetRecords();
