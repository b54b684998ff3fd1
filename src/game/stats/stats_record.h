// A player's statistics of the sets of puzzles (the puzzle of the day, the
// sets made from a seed, folders of levels): games played and played to
// their end, how far each got, the best score per set, and per day what the
// puzzle of that day gave. The shipped set keeps only its table.
//
// The counts are kept per store (each folder or browser that ever counted
// has an id of its own), so that merging two players' records takes the
// larger count of each store: a game is never counted twice, however often
// records go back and forth. Days merge by their better result.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class SetKind { Daily, Puzzles, Levels };
constexpr int SetKindCount = 3;
const char* SetKindCode(SetKind kind);   // "daily", "puzzles", "levels"

struct KindCounts {
    uint32_t played = 0;
    uint32_t ended = 0;               // played to the end screen
    std::vector<uint32_t> cleared;    // [n]: games ended with n levels cleared
    bool operator==(const KindCounts&) const = default;
};

// What the puzzle of one day gave: its best game, and whether it was played
// to its end on that very day (the streak counts only those).
struct DayResult {
    int cleared = 0;
    bool won = false;
    int32_t points = 0;
    bool onItsDay = false;
    bool operator==(const DayResult&) const = default;
};

struct Stats {
    std::string store;   // this store's id; empty until it first counts a game
    std::map<std::string, std::array<KindCounts, SetKindCount>> counts;   // by store id
    std::map<std::string, int32_t> best;                                  // by set (SetKey)
    std::map<std::string, DayResult> days;                                // by date YYYY-MM-DD
    bool operator==(const Stats&) const = default;
};

constexpr int MaxLevelsCounted = 99;
constexpr const char* StatsFileName = "statistics.txt";

// A finished or started game, as the statistics take it.
struct GameOutcome {
    SetKind kind = SetKind::Puzzles;
    std::string setKey;     // "daily-DATE", "puzzles-SEED", "levels-HASH"
    std::string date;       // the puzzle's day, for the puzzle of the day
    int cleared = 0;
    bool won = false;
    int32_t points = 0;
    bool onItsDay = false;  // the day's puzzle, started or ended on that day
};

// Whether a game of the puzzle of day `puzzle` counts for the streak: it
// was begun or ended on that day (local dates). A game begun before
// midnight counts for its day; a past day's puzzle never does.
bool PlayedOnItsDay(const std::string& puzzle, const std::string& began, const std::string& ended);

void CountGameStarted(Stats& stats, SetKind kind);
void CountGameEnded(Stats& stats, const GameOutcome& game);

// The counts of all stores together.
KindCounts TotalCounts(const Stats& stats, SetKind kind);

struct Streaks {
    int current = 0;   // days in a row up to today or yesterday (or a later day: a clock set back loses nothing)
    int best = 0;
};
Streaks StreaksOf(const Stats& stats, int today);

// Takes in everything of `other`: the larger count per store, the better
// best score, each day's better result. The same whichever side merges.
void MergeStats(Stats& into, const Stats& other);

// Where a text the writer would not have written goes wrong: its line
// (from 1; 0 for an empty text), and whether that line has no end.
struct StatsFault {
    int line = 0;
    bool unended = false;
};

// The file's text, and back. Reading fails (nullopt, `fault` says where) on
// anything the writer would not have written.
std::string StatsText(const Stats& stats);
std::optional<Stats> ParseStats(std::string_view text, StatsFault* fault = nullptr);
