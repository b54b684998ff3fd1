// A player's records as one line of text that moves to another device or
// browser: the statistics and the high-score tables of every set. The code
// is "TALVORO1-", the records' text in base64url, "-" and the text's CRC-32
// in hex: a damaged code, one of another version or one too large is told
// apart and refused.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/scores/high_score_file.h"
#include "game/stats/stats_record.h"

struct Records {
    Stats stats;
    std::map<std::string, ScoreTable> tables;   // by set id; "shipped" for the shipped set
    bool operator==(const Records&) const = default;
};

constexpr size_t MaxRecordsCode = 256 * 1024;
constexpr const char* ShippedTableKey = "shipped";

std::string RecordsCode(const Records& records);

enum class CodeFault { None, Empty, Damaged, OtherVersion, TooLarge };
// The records of a code; nullopt with the fault otherwise. Spaces and line
// breaks around and inside the code (a copy from a mail) are passed over.
std::optional<Records> ReadRecordsCode(std::string_view code, CodeFault& fault);

// Both tables' places together, each place once, the best ten kept (in
// order of points, then name); when one table holds all of the other's
// places, or the other is a fresh game's table, that table. The same
// whichever side merges.
ScoreTable MergeTables(const ScoreTable& a, const ScoreTable& b);

// All of `other` taken into `into` (MergeStats, MergeTables).
void MergeRecords(Records& into, const Records& other);
