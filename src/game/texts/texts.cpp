// The table of words of the language being played.
#include "game/texts/texts.h"

#include "game/state/game_state.h"

const Texts& TextsOf(Language language) { return language == Language::English ? EnglishTexts : GermanTexts; }

const Texts& Words() { return TextsOf(gs.language); }

std::vector<std::string_view> AllTexts(const Texts& texts)
{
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
