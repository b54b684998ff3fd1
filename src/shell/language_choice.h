// Which language the program speaks when the command line does not say:
// the locale decides, the way gettext reads it.
#pragma once

#include <string_view>

#include "game/state/language.h"

// The locale variables as the environment holds them ("" when unset).
struct LocaleVariables {
    std::string_view language;    // LANGUAGE: a list of languages, "en:de"
    std::string_view lcAll;       // LC_ALL
    std::string_view lcMessages;  // LC_MESSAGES
    std::string_view lang;        // LANG
};

// The locale in force is the first of LC_ALL, LC_MESSAGES and LANG that
// is set and not empty. None, "C" or "POSIX" gives German, and LANGUAGE
// is then ignored, as gettext ignores it. Otherwise LANGUAGE's first entry
// the game speaks decides, else the locale's own language when the game
// speaks it, English for any other.
Language LanguageOfLocale(const LocaleVariables& locale);

LocaleVariables LocaleOfEnvironment();
