/*
 * Turns the text that names a recording's set into a kind and a value and back, and decides
 * whether a recording fits the program and set at hand. Two sets are equal when their kinds and
 * the text of their values match, so a seed number is accepted in one spelling only. The header
 * check parses the recording's text with the same parser and formats both sets again when they
 * differ, to name them in the reason.
 */
#include "game/puzzles/recorded_set.h"

#include "base/messages.h"

#include "game/puzzles/puzzle_set.h"
#include "platform/script/script.h"

namespace {

bool IsLevelsId(std::string_view id)
{
    constexpr std::string_view prefix = "levels-";
    if (id.size() != prefix.size() + 16 || id.substr(0, prefix.size()) != prefix)
        return false;
    for (char c : id.substr(prefix.size()))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

// A seed written as the number it is, nothing else.
bool IsSeedNumber(std::string_view text)
{
    // Without the leading zero rule 04711 and 4711 would be one seed but two unequal sets; a lone
    // 0 passes. The largest 64-bit number, 18446744073709551615, has 20 digits.
    if (text.empty() || text.size() > 20 || (text.size() > 1 && text[0] == '0'))
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    // Words are seeds to ParsePuzzleSeed as well, so it is asked only once the text is known to be
    // all digits.
    return ParsePuzzleSeed(text).has_value();
}

}  // namespace

std::optional<RecordedSet> ParseRecordedSet(std::string_view text)
{
    const size_t blank = text.find(' ');
    const std::string_view kind = text.substr(0, blank);
    // Only the first blank splits: "puzzles 47 11" gives the value "47 11", which the digit check
    // refuses.
    const std::string_view value = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    if (kind == "shipped" && blank == std::string_view::npos)
        return RecordedSet{};
    if (kind == "levels" && IsLevelsId(value))
        return RecordedSet{RecordedSet::Kind::Levels, std::string(value)};
    if (kind == "puzzles" && IsSeedNumber(value))
        return RecordedSet{RecordedSet::Kind::Puzzles, std::string(value)};
    if (kind == "daily" && ValidDate(value))
        return DailyRecordedSet(value);
    return std::nullopt;
}

std::string FormatRecordedSet(const RecordedSet& set)
{
    switch (set.kind) {
    case RecordedSet::Kind::Levels:
        return "levels " + set.value;
    case RecordedSet::Kind::Puzzles:
        return "puzzles " + set.value;
    case RecordedSet::Kind::Daily:
        return "daily " + set.value;
    case RecordedSet::Kind::Shipped:
        break;
    }
    return "shipped";
}

RecordedSet DailyRecordedSet(std::string_view date) { return {RecordedSet::Kind::Daily, std::string(date)}; }

bool CheckRecordingHeader(const Script& script, std::string_view version, const RecordedSet& set, std::string& why)
{
    if (script.version.empty()) {
        why = Say(Msg::RecordingNoVersion);
        return false;
    }
    if (script.version != version) {
        why = Say(Msg::RecordingVersion, script.version, version);
        return false;
    }
    const std::optional<RecordedSet> recorded = ParseRecordedSet(script.set);
    // An empty set name fails to parse too, so both reasons are told apart here, before the result
    // is dereferenced.
    if (!recorded) {
        why = script.set.empty() ? Say(Msg::RecordingNoSet) : Say(Msg::RecordingUnknownSet, script.set);
        return false;
    }
    if (*recorded != set) {
        why = Say(Msg::RecordingOtherSet, FormatRecordedSet(*recorded), FormatRecordedSet(set));
        return false;
    }
    return true;
}
