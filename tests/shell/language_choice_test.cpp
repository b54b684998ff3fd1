// The language a run speaks: --lang, else the locale as gettext reads it.
#include <gtest/gtest.h>

#include "shell/language_choice.h"
#include "shell/options.h"

namespace {

// Checks how the interface language is picked, from the locale variables or from --lang, and that
// both help texts exist. The locale cases form a table that runs through LanguageOfLocale, with
// the text in what naming the row that failed. The option cases go through ParseOptions, which
// hands back the language as a string, and ChosenLanguage turns such a string into a Language.
// UsageText is then searched in both languages for the option names.
struct LocaleCase {
    const char* what;
    LocaleVariables locale;
    Language expected;
};

constexpr Language De = Language::German;
constexpr Language En = Language::English;

// No locale, C and POSIX give German, while a real locale other than German gives English.
// LANGUAGE is a list read from the left, and it counts only beside a real locale: "fr:de:en" with
// en_US skips fr and stops at de, so the result is German. "fr:it" has no usable entry, so LANG
// decides.
const LocaleCase LocaleCases[] = {
    {"nothing set", {}, De},
    {"C", {.lang = "C"}, De},
    {"C.UTF-8", {.lang = "C.UTF-8"}, De},
    {"POSIX", {.lcAll = "POSIX"}, De},
    {"German", {.lang = "de_DE.UTF-8"}, De},
    {"Austrian German with a modifier", {.lang = "de_AT@euro"}, De},
    {"German without a country", {.lang = "de"}, De},
    {"American English", {.lang = "en_US.UTF-8"}, En},
    {"French gives English", {.lang = "fr_FR.UTF-8"}, En},
    {"LC_ALL before LANG", {.lcAll = "en_GB.UTF-8", .lang = "de_DE.UTF-8"}, En},
    {"LC_ALL before LC_MESSAGES", {.lcAll = "de_CH", .lcMessages = "en_US"}, De},
    {"LC_MESSAGES before LANG", {.lcMessages = "en_US", .lang = "de_DE"}, En},
    {"an empty LC_ALL counts as unset", {.lcAll = "", .lcMessages = "de_DE", .lang = "en_US"}, De},
    {"LANGUAGE before the locale", {.language = "en", .lang = "de_DE.UTF-8"}, En},
    {"LANGUAGE's first German or English entry", {.language = "fr:de:en", .lang = "en_US"}, De},
    {"LANGUAGE with countries", {.language = "pt_BR:en_GB", .lang = "de_DE"}, En},
    {"LANGUAGE without German or English", {.language = "fr:it", .lang = "de_DE"}, De},
    {"an empty LANGUAGE counts as unset", {.language = "", .lang = "en_US"}, En},
    {"LANGUAGE ignored in the C locale", {.language = "en", .lang = "C"}, De},
    {"LANGUAGE ignored without a locale", {.language = "en"}, De},
};

TEST(LanguageChoiceTest, TheLocaleDecidesAsGettextReadsIt)
{
    for (const LocaleCase& c : LocaleCases)
        EXPECT_EQ(LanguageOfLocale(c.locale), c.expected) << c.what;
}

struct OptionCase {
    std::vector<const char*> args;
    OptionsResult result;
    // Expected even when parsing fails: a refused value such as "fr" is still handed back, and a
    // missing one leaves the string empty.
    const char* language;
};

TEST(LanguageChoiceTest, TheLangOptionTakesDeOrEn)
{
    // --lang is still read after --help, so the help can appear in the language asked for. Case
    // matters: "EN" is refused.
    const OptionCase cases[] = {
        {{"--lang", "en"}, OptionsResult::Run, "en"},
        {{"--lang", "de", "--mute"}, OptionsResult::Run, "de"},
        {{"--help", "--lang", "en"}, OptionsResult::Help, "en"},
        {{"--lang", "fr"}, OptionsResult::Error, "fr"},
        {{"--lang", "EN"}, OptionsResult::Error, "EN"},
        {{"--lang"}, OptionsResult::Error, ""},
        {{}, OptionsResult::Run, ""},
    };
    for (const OptionCase& c : cases) {
        // Unlike the argv of main, this vector has no null pointer at its end, so the parser must
        // stop at argc. The lone "--lang" row depends on that.
        std::vector<char*> argv{const_cast<char*>("talvoro")};
        for (const char* arg : c.args)
            argv.push_back(const_cast<char*>(arg));
        PlatformOptions options;
        // New for each case, so a language from an earlier row can't pass for the empty one
        // expected later.
        std::string language, error;
        EXPECT_EQ(ParseOptions(static_cast<int>(argv.size()), argv.data(), options, language, error), c.result);
        EXPECT_EQ(language, c.language);
    }
    EXPECT_EQ(ChosenLanguage("en"), Language::English);
    EXPECT_EQ(ChosenLanguage("de"), Language::German);
}

// Both help texts name every option; the German one is the default's.
TEST(LanguageChoiceTest, TheHelpTextInEachLanguage)
{
    const std::string german = UsageText(Language::German), english = UsageText(Language::English);
    // Searching backwards from position 0 can match only at the start, so this tests how the text
    // begins.
    EXPECT_EQ(german.rfind("Aufruf: talvoro", 0), 0u);
    EXPECT_EQ(english.rfind("Usage: talvoro", 0), 0u);
    // Kept by hand: a new option is checked only once its name is added here.
    for (const char* option : {"--lang", "--practice", "--headless", "--input", "--trace", "--snapshots", "--clock", "--record",
                               "--wav", "--scale", "--fullscreen", "--mute", "--version", "--help"}) {
        EXPECT_NE(german.find(option), std::string::npos) << option;
        EXPECT_NE(english.find(option), std::string::npos) << option;
    }
}

}  // namespace
