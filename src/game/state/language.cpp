// The language codes of the command line and the page.
#include "game/state/language.h"

std::string_view LanguageCode(Language language) { return language == Language::English ? "en" : "de"; }

std::optional<Language> LanguageFromCode(std::string_view code)
{
    for (const Language language : {Language::German, Language::English})
        if (code == LanguageCode(language))
            return language;
    return std::nullopt;
}
