// The words the game writes itself (the start-up dialog on the text
// screen, the table's line in the bitmap font), one table per language:
// texts_de.cpp and texts_en.cpp. The pictures carry their own words,
// drawn from the tables in art/gen/words.
#pragma once

#include <vector>
#include <string_view>

#include "game/state/language.h"

// Lines for standard error (UTF-8, for the terminal); the %s of
// `setRemoved` is a folder, that of `noSetFolder` the system's reason.
struct ReportTexts {
    const char* setRemoved;     // pruning took an old set's folder
    const char* noSetFolder;    // a set's own folder cannot be made
    const char* levelsEmpty;    // --levels given an empty name
};

struct Texts {
    std::string_view dialog[6];   // the start-up dialog's lines, top to bottom
    std::string_view yourScore;   // begins the score line under the table
    ReportTexts report;
    // Practice, in the key box of the play screen: at most eight
    // characters a line, which is all the CGA box holds.
    std::string_view practiceKeys[5];   // the keys of practice
    std::string_view deadEnd[4];        // no way left to a cleared board
    std::string_view solved;            // a level's end, followed by how
    std::string_view withoutHelp[2];    // ... when neither hint nor undo was used
    std::string_view hints;             // ... before the number of hints
    std::string_view undos;             // ... before the number of undos
};

extern const Texts GermanTexts;
extern const Texts EnglishTexts;

const Texts& TextsOf(Language language);
// The table of the language being played (gs.language).
const Texts& Words();
// Every text of a table, for the tests that read them all.
std::vector<std::string_view> AllTexts(const Texts& texts);
