// The table of words of the language being played.
#include "game/texts/texts.h"

#include <iterator>

#include "game/state/game_state.h"

namespace {

// A new language: its enum value in language.h, its table here.
const Texts* const Languages[] = {&GermanTexts, &EnglishTexts};
// Only the number of entries is compared, so two tables in the wrong order still compile. The
// order must follow `Language`, whose values index the array.
static_assert(std::size(Languages) == LanguageCount);

}  // namespace

std::vector<const Texts*> AllLanguages() { return {std::begin(Languages), std::end(Languages)}; }

// There is no range check: the value must be below LanguageCount.
const Texts& TextsOf(Language language) { return *Languages[static_cast<size_t>(language)]; }

// gs.language is read at each call, so a reference kept from before a change of language still
// shows the old table.
const Texts& Words() { return TextsOf(gs.language); }

std::string_view LanguageCode(Language language) { return TextsOf(language).code; }

std::optional<Language> LanguageFromCode(std::string_view code)
{
    // The match is exact, so "DE" finds nothing. The index is the enum value.
    for (size_t i = 0; i < LanguageCount; ++i)
        if (code == Languages[i]->code)
            return static_cast<Language>(i);
    return std::nullopt;
}

std::string LanguageCodes()
{
    std::string codes;
    // The separator goes before every code but the first: "de", then "|en".
    for (const Texts* texts : Languages)
        codes.append(codes.empty() ? "" : "|").append(texts->code);
    return codes;
}

std::vector<std::string_view> CodePageTexts(const Texts& texts)
{
    // The views point into the table and copy no characters. 6 dialog lines, 1 score line, 5 keys,
    // 4 + 1 + 2 lines of endings and 2 counters make 21 entries. A new field of Texts has to be
    // added here or in AllTexts by hand.
    std::vector<std::string_view> all(std::begin(texts.dialog), std::end(texts.dialog));
    all.push_back(texts.yourScore);
    all.insert(all.end(), std::begin(texts.practiceKeys), std::end(texts.practiceKeys));
    all.insert(all.end(), std::begin(texts.deadEnd), std::end(texts.deadEnd));
    all.push_back(texts.solved);
    all.insert(all.end(), std::begin(texts.withoutHelp), std::end(texts.withoutHelp));
    all.push_back(texts.hints);
    all.push_back(texts.undos);
    return all;
}

std::vector<std::string_view> AllTexts(const Texts& texts)
{
    std::vector<std::string_view> all = CodePageTexts(texts);
    all.push_back(texts.usage);
    all.push_back(texts.setUsage);
    for (const MessageLine& line : texts.messages)
        all.push_back(line.text);
    // These are plain C strings and their length is measured here, so none may be null.
    all.push_back(texts.report.setRemoved);
    all.push_back(texts.report.noSetFolder);
    all.push_back(texts.report.levelsEmpty);
    return all;
}
