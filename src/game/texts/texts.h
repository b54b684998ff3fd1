// The words of each language the game speaks, one table per language
// (texts_de.cpp, texts_en.cpp) and one list of them (texts.cpp): the
// start-up dialog on the text screen, the table's score line in the bitmap
// font, the help of the command line, and every line on standard error and
// in the window's title. The pictures carry their own words (art/gen/words),
// the page its own (src/platform/web/js/texts.js).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/messages.h"
#include "game/state/language.h"

// Lines for standard error (UTF-8, for the terminal); the %s of
// `setRemoved` is a folder, that of `noSetFolder` the system's reason.
struct ReportTexts {
    const char* setRemoved;     // pruning took an old set's folder
    const char* noSetFolder;    // a set's own folder cannot be made
    const char* levelsEmpty;    // --levels given an empty name
};

struct Texts {
    std::string_view code;        // "de": --lang, the page, the pictures' folder data/CODE
    std::string_view dialog[6];   // the start-up dialog's lines, top to bottom
    std::string_view yourScore;   // begins the score line under the table
    std::string_view usage;       // --help: the game's options
    std::string_view setUsage;    // --help: the options that choose a set of levels
    MessageTable messages;        // standard error and the window's title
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

// Every language, in the order of `Language`.
std::vector<const Texts*> AllLanguages();
const Texts& TextsOf(Language language);
// The table of the language being played (gs.language).
const Texts& Words();
// The two-letter code ("de", "en") of the command line and the page, and
// the language a code names (none for any other code).
std::string_view LanguageCode(Language language);
std::optional<Language> LanguageFromCode(std::string_view code);
// The codes joined for the help and its errors: "de|en".
std::string LanguageCodes();
// The texts of a table in code page 437 (the screens' words), and every
// text of it, those first and then the UTF-8 lines, for the tests that
// read them all.
std::vector<std::string_view> CodePageTexts(const Texts& texts);
std::vector<std::string_view> AllTexts(const Texts& texts);
