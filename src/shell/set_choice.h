// Which set of levels to play: the shipped one, a folder (--levels DIR),
// the set of a seed (--puzzles SEED) or the puzzle of a day (--daily,
// --date YYYY-MM-DD). The options are read with the others; the set is
// chosen once the command line is whole.
#pragma once

#include <string>
#include <string_view>

#include "game/puzzles/recorded_set.h"
#include "game/state/language.h"
#include "game/stats/stats_record.h"

struct Script;

enum class OptionTaken { No, Yes, Error };

// Reads argv[i] (and its value) when it is one of the set options.
OptionTaken ParseSetOption(int argc, char** argv, int& i, std::string& error);

// The lines of --help for the set options.
std::string SetUsageText(Language language);

// Makes the chosen set the one played (game/level_set.h) and prepares its
// folder. False with `error` for a wrong command line.
bool ChooseLevelSet(std::string& error);

// Takes what the input script's header says (a recording's version and
// set; docs/scripting.md): another version is refused; the recorded set is
// played when the command line names none, and a set option that names
// another is refused (once the set is chosen). A headless --daily needs its
// day from --date or the recording. Call before ChooseLevelSet. False with
// `error`.
bool TakeRecordingHeader(const Script& script, bool headless, std::string& error);

// The set chosen, as a recording names it.
RecordedSet ChosenRecordedSet();

// Back to the shipped set and no set options read (tests run many games).
void ResetSetChoice();

// The set's name as the window's title shows it, in the words of the
// messages in use (or of `language`); empty for the shipped set.
std::string SetName();
std::string SetName(Language language);

// How the statistics know the chosen set: its kind, its key among the best
// scores, the puzzle's day, and for a set made from a seed or a day the
// link that shares it (the page's address, else the command).
struct SetForRecords {
    bool recorded = false;   // false for the shipped set, which keeps only its table
    bool shared = false;     // a made set: its result is shared
    SetKind kind = SetKind::Puzzles;
    std::string key;
    std::string date;
    std::string link;
};
SetForRecords ChosenSetRecords();
