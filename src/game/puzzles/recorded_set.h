// The set a recording names ("set daily 2026-12-18" and its kin) and the
// check of a recording's header against the program and the set it is
// to be replayed with (a server of scores calls it before a replay).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct Script;

struct RecordedSet {
    enum class Kind { Shipped, Levels, Puzzles, Daily };
    Kind kind = Kind::Shipped;
    std::string value;   // the levels' id, the seed as a number, the day as YYYY-MM-DD

    bool operator==(const RecordedSet&) const = default;
};

// "shipped", "levels levels-0123456789abcdef", "puzzles 4711",
// "daily 2026-12-18"; nullopt for anything else.
std::optional<RecordedSet> ParseRecordedSet(std::string_view text);
std::string FormatRecordedSet(const RecordedSet& set);

RecordedSet DailyRecordedSet(std::string_view date);

// Whether `script`'s header says it was made by `version` on `set`: false
// with the reason in one line (no version, another version, no set,
// another set).
bool CheckRecordingHeader(const Script& script, std::string_view version, const RecordedSet& set,
                          std::string& why);
