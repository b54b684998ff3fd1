// Reading the German words an English screen must not show.
#include "german_words.h"

#include <fstream>
#include <set>

namespace {

const std::set<std::string>& GermanWords()
{
    // Read once, at the first call, and kept for the rest of the process. Entries are matched as
    // they stand, so a list word is found only if its ASCII letters are lower case.
    static const std::set<std::string> words = [] {
        std::set<std::string> list;
        std::ifstream in(std::string(TALVORO_SOURCE_DIR) + "/tests/support/german_words.txt");
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#')
                list.insert(line);
        return list;
    }();
    return words;
}

// Setting bit 0x20 folds ASCII capitals onto small letters ('A' 0x41 becomes 'a' 0x61). The lead
// byte 0xC3 becomes 0xE3, above 'z', so it is no letter here.
bool Letter(unsigned char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

// ä ö ü Ä Ö Ü ß in UTF-8: 0xC3 and one of these.
bool GermanLetterAt(std::string_view text, size_t i)
{
    static constexpr std::string_view seconds = "\xa4\xb6\xbc\x84\x96\x9c\x9f";
    return i + 1 < text.size() && text[i] == '\xc3' && seconds.find(text[i + 1]) != std::string_view::npos;
}

}  // namespace

std::string GermanWordIn(std::string_view text)
{
    // An unread or empty list counts as a finding; otherwise a check for "" would pass without
    // having compared anything.
    if (GermanWords().empty())
        return "(tests/support/german_words.txt not read)";
    for (size_t i = 0; i < text.size();) {
        if (!Letter(text[i]) && !GermanLetterAt(text, i)) {
            ++i;
            continue;
        }
        // Collects the longest run of letters, so list words match whole words only. ASCII letters
        // are lowered, two-byte German letters are kept: "GRÜN" is gathered as "grÜn" and returned
        // at once, in the list or not.
        std::string word;
        bool germanLetter = false;
        while (i < text.size() && (Letter(text[i]) || GermanLetterAt(text, i))) {
            if (GermanLetterAt(text, i)) {
                germanLetter = true;
                word += text.substr(i, 2);
                i += 2;
            } else {
                word += static_cast<char>(text[i] | 0x20);
                ++i;
            }
        }
        if (germanLetter || GermanWords().count(word))
            return word;
    }
    return "";
}

std::string GermanWordInCp437(std::string_view text)
{
    std::string utf8;
    // Turns the seven German letters into their UTF-8 pairs (0x84 becomes 0xC3 0xA4) so that the
    // scan above serves both encodings; ASCII passes unchanged.
    for (const char c : text) {
        switch (static_cast<unsigned char>(c)) {
        case 0x84: utf8 += "ä"; break;
        case 0x94: utf8 += "ö"; break;
        case 0x81: utf8 += "ü"; break;
        case 0x8e: utf8 += "Ä"; break;
        case 0x99: utf8 += "Ö"; break;
        case 0x9a: utf8 += "Ü"; break;
        case 0xe1: utf8 += "ß"; break;
        default: utf8 += c;
        }
    }
    return GermanWordIn(utf8);
}
