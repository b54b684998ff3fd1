// The language of the locale, as gettext reads it.
#include "shell/language_choice.h"

#include <cstdlib>

#include "game/texts/texts.h"

namespace {

// "de_AT.UTF-8@euro" -> "de".
std::string_view LanguagePart(std::string_view locale) { return locale.substr(0, locale.find_first_of("_.@")); }

// An unset variable reads as an empty one. The view points into the environment, so it must be
// used before that changes.
std::string_view Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

Language LanguageOfLocale(const LocaleVariables& locale)
{
    std::string_view inForce;
    for (const std::string_view value : {locale.lcAll, locale.lcMessages, locale.lang})
        if (!value.empty()) {
            inForce = value;
            break;
        }
    // With no locale, C or POSIX the answer is German and LANGUAGE is not looked at.
    const std::string_view own = LanguagePart(inForce);
    if (own.empty() || own == "C" || own == "POSIX")
        return Language::German;
    // The first known language in the list wins: with LANG=de_AT.UTF-8 and LANGUAGE=en:de, en is
    // tried before de.
    for (std::string_view list = locale.language; !list.empty();) {
        const size_t colon = list.find(':');
        if (const auto listed = LanguageFromCode(LanguagePart(list.substr(0, colon))))
            return *listed;
        list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
    }
    // No entry matched: the locale's own language, or English when its code is not known.
    return LanguageFromCode(own).value_or(Language::English);
}

LocaleVariables LocaleOfEnvironment()
{
    return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}
