/*
 * Picks the language's table of texts and puts values into their {name} places.
 */
#include "game/texts/record_texts.h"

const RecordTexts& RecordTextsOf(Language language)
{
    // Any language other than English gets the German texts.
    return language == Language::English ? EnglishRecordTexts : GermanRecordTexts;
}

std::string FillIn(std::string_view text, std::initializer_list<std::pair<std::string_view, std::string>> values)
{
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        // Without an opening brace `close` becomes npos too, so one test covers both braces and
        // the rest is copied as it stands.
        const size_t open = text.find('{', at), close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) {
            out += text.substr(at);
            break;
        }
        out += text.substr(at, open - at);
        const std::string_view key = text.substr(open + 1, close - open - 1);
        bool found = false;
        for (const auto& [name, value] : values) {
            if (name == key) {
                out += value;
                found = true;
            }
        }
        // An unknown name stays visible with its braces.
        if (!found)
            out += text.substr(open, close - open + 1);
        at = close + 1;
    }
    return out;
}
