/*
 * Counts games into a Stats, merges two of them, derives totals and streaks, and turns them into
 * text and back. A store adds only to its own row of counts, so merging takes the larger number of
 * a row, while TotalCounts adds the rows up. CountGameStarted and CountGameEnded file under
 * stats.store, which the caller has to set first. StatsText and ParseStats have to be changed
 * together: the parser goes line by line through ReadLine, gives up at the first line it does not
 * accept and hands back no partial result.
 */
#include "game/stats/stats_record.h"

#include <algorithm>
#include <charconv>

#include "game/stats/calendar.h"

namespace {

constexpr const char* Header = "talvoro-stats 1";

// A win beats any loss, then more levels, then more points: a lost game with 6 levels and 100
// points beats one with 5 levels and 900. Equal results are not better, so the one already kept
// stays.
bool Better(const DayResult& a, const DayResult& b)
{
    if (a.won != b.won)
        return a.won;
    if (a.cleared != b.cleared)
        return a.cleared > b.cleared;
    return a.points > b.points;
}

// The better of the day's results, and played on its day when either was.
void MergeDay(std::map<std::string, DayResult>& days, const std::string& date, const DayResult& result)
{
    // try_emplace leaves an existing day alone and returns its place; only a new date takes the
    // result as it is.
    const auto [it, fresh] = days.try_emplace(date, result);
    DayResult& day = it->second;
    if (fresh)
        return;
    // Worked out before `day` may be overwritten, since the assignment brings the other result's
    // flag along. A better game played later would otherwise erase that the puzzle was played on
    // its day.
    const bool onItsDay = day.onItsDay || result.onItsDay;
    if (Better(result, day))
        day = result;
    day.onItsDay = onItsDay;
}

// Both sides are copies of the same store's counters, one perhaps older, so the larger number is
// taken: 7 and 9 games give 9, not 16.
void MergeCounts(KindCounts& into, const KindCounts& other)
{
    into.played = std::max(into.played, other.played);
    into.ended = std::max(into.ended, other.ended);
    if (into.cleared.size() < other.cleared.size())
        into.cleared.resize(other.cleared.size());
    for (size_t n = 0; n < other.cleared.size(); ++n)
        into.cleared[n] = std::max(into.cleared[n], other.cleared[n]);
}

// The words are views into `line` and live no longer than its text. Two spaces in a row give an
// empty word, which the number and name checks refuse.
std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        // At the last word find returns npos, which min turns into the line's length. In "store
        // ab1" the first word ends at 5 and the second at 9; `at` then becomes 10 and the loop
        // ends.
        const size_t end = std::min(line.find(' ', at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

template <typename Number>
bool ReadNumber(std::string_view word, Number& value, Number low, Number high)
{
    // Eleven characters are just enough for "-2147483648", and a number that short cannot overflow
    // the 64-bit value it is read into.
    if (word.empty() || word.size() > 11 || word[0] == '+')
        return false;
    int64_t wide = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), wide);
    // The check of `end` refuses a word with something after its digits, such as "12x". `value` is
    // not touched on failure.
    if (ec != std::errc() || end != word.data() + word.size() || wide < low || wide > high)
        return false;
    value = static_cast<Number>(wide);
    return true;
}

bool IsName(std::string_view word, size_t longest)
{
    return !word.empty() && word.size() <= longest && std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
    });
}

// Searches through SetKindCode, so the words are listed in one place. This needs the kinds to be
// numbered from 0 without gaps up to SetKindCount.
std::optional<SetKind> KindOfCode(std::string_view code)
{
    for (int k = 0; k < SetKindCount; ++k)
        if (code == SetKindCode(static_cast<SetKind>(k)))
            return static_cast<SetKind>(k);
    return std::nullopt;
}

// Also keeps the sum in ReadGamesLine from wrapping: it is at most a billion before another
// billion at most is added, and two billion fit in 32 unsigned bits.
constexpr uint32_t MaxCount = 1000000000;

bool ReadGamesLine(const std::vector<std::string_view>& w, Stats& stats)
{
    // games STORE KIND PLAYED ENDED CLEARED0 CLEARED1 ...
    if (w.size() < 5 || w.size() > 5 + MaxLevelsCounted + 1 || !IsName(w[1], 32))
        return false;
    const auto kind = KindOfCode(w[2]);
    if (!kind)
        return false;
    KindCounts& counts = stats.counts[std::string(w[1])][static_cast<int>(*kind)];
    // A nonzero `played` means this store and kind had a line before, and a second one is refused.
    // The order matters: `played` has to be read before it serves as the upper limit of `ended`.
    if (counts.played || !ReadNumber(w[3], counts.played, 0u, MaxCount) || !ReadNumber(w[4], counts.ended, 0u, counts.played))
        return false;
    uint32_t sum = 0;
    for (size_t k = 5; k < w.size(); ++k) {
        uint32_t n = 0;
        if (!ReadNumber(w[k], n, 0u, MaxCount))
            return false;
        counts.cleared.push_back(n);
        sum += n;
        // No more games can be sorted by levels cleared than were ended: "3 2 1 1" passes with 3
        // played, 2 ended and a sum of 2, while a further 1 makes it 3 and fails.
        if (sum > counts.ended)
            return false;
    }
    return counts.played > 0;
}

bool ReadDayLine(const std::vector<std::string_view>& w, Stats& stats)
{
    // day DATE CLEARED WON POINTS ONITSDAY
    DayResult day;
    int won = 0, onDay = 0;
    // Refusing an invalid date here is what lets StreaksOf use the result of DayNumber without a
    // check. A date listed twice is refused as well.
    if (w.size() != 6 || !DayNumber(w[1]) || stats.days.count(std::string(w[1])))
        return false;
    if (!ReadNumber(w[2], day.cleared, 0, MaxLevelsCounted) || !ReadNumber(w[3], won, 0, 1) ||
        !ReadNumber(w[4], day.points, INT32_MIN, INT32_MAX) || !ReadNumber(w[5], onDay, 0, 1))
        return false;
    day.won = won == 1;
    day.onItsDay = onDay == 1;
    stats.days[std::string(w[1])] = day;
    return true;
}

bool ReadLine(std::string_view line, Stats& stats)
{
    const std::vector<std::string_view> w = Words(line);
    // An empty line has no words, so this has to come before w[0] is looked at.
    if (w.empty())
        return false;
    // The assignment after the checks runs only when they have passed, and the comma makes the
    // whole expression true. A second store line fails because the id is no longer empty.
    if (w[0] == "store")
        return w.size() == 2 && stats.store.empty() && IsName(w[1], 32) && (stats.store = w[1], true);
    if (w[0] == "games")
        return ReadGamesLine(w, stats);
    if (w[0] == "best") {
        int32_t points = 0;
        return w.size() == 3 && IsName(w[1], 80) && !stats.best.count(std::string(w[1])) &&
               ReadNumber(w[2], points, INT32_MIN, INT32_MAX) && (stats.best[std::string(w[1])] = points, true);
    }
    if (w[0] == "day")
        return ReadDayLine(w, stats);
    return false;
}

}  // namespace

const char* SetKindCode(SetKind kind)
{
    // These words are part of the file format: after a change to one, files that hold the old word
    // no longer parse.
    switch (kind) {
    case SetKind::Daily: return "daily";
    case SetKind::Puzzles: return "puzzles";
    case SetKind::Levels: return "levels";
    }
    return "";
}

bool PlayedOnItsDay(const std::string& puzzle, const std::string& began, const std::string& ended)
{
    return puzzle == began || puzzle == ended;
}

void CountGameStarted(Stats& stats, SetKind kind) { ++stats.counts[stats.store][static_cast<int>(kind)].played; }

void CountGameEnded(Stats& stats, const GameOutcome& game)
{
    KindCounts& counts = stats.counts[stats.store][static_cast<int>(game.kind)];
    // Keeps `ended` from passing `played`, which ReadGamesLine would refuse: at 3 played and 3
    // ended, `played` becomes 4 before `ended` does.
    counts.played = std::max(counts.played, counts.ended + 1);   // a game counted as begun elsewhere is still one
    ++counts.ended;
    // Clamped before the cast, as a negative number would turn into a huge index. Anything above
    // 99 goes into the last column the parser accepts.
    const size_t cleared = static_cast<size_t>(std::clamp(game.cleared, 0, MaxLevelsCounted));
    if (counts.cleared.size() <= cleared)
        counts.cleared.resize(cleared + 1);
    ++counts.cleared[cleared];
    // Looked up with find, since [] would create a score of 0 that a first result of -5 could not
    // beat.
    const auto best = stats.best.find(game.setKey);
    if (best == stats.best.end() || best->second < game.points)
        stats.best[game.setKey] = game.points;
    // The keys of `days` have to be valid dates, because StreaksOf and ReadDayLine both depend on
    // it.
    if (game.kind != SetKind::Daily || !DayNumber(game.date))
        return;
    MergeDay(stats.days, game.date, DayResult{game.cleared, game.won, game.points, game.onItsDay});
}

// Different stores count different games, so here the rows are added: 4 games in one store and 3
// in another are 7. `cleared` grows to the longest row, and shorter ones count as zero beyond
// their end.
KindCounts TotalCounts(const Stats& stats, SetKind kind)
{
    KindCounts total;
    for (const auto& [store, kinds] : stats.counts) {
        const KindCounts& counts = kinds[static_cast<int>(kind)];
        total.played += counts.played;
        total.ended += counts.ended;
        if (total.cleared.size() < counts.cleared.size())
            total.cleared.resize(counts.cleared.size());
        for (size_t n = 0; n < counts.cleared.size(); ++n)
            total.cleared[n] += counts.cleared[n];
    }
    return total;
}

Streaks StreaksOf(const Stats& stats, int today)
{
    Streaks streaks;
    int run = 0, last = 0;
    for (const auto& [date, day] : stats.days) {   // in date order
        if (!day.onItsDay)
            continue;
        const int number = *DayNumber(date);
        // Days 10, 11 and 13 give runs of 1, 2 and 1: the gap starts a new run, and the best stays
        // 2.
        run = run > 0 && number == last + 1 ? run + 1 : 1;
        last = number;
        streaks.best = std::max(streaks.best, run);
    }
    // Yesterday still counts, so a streak is not lost before today's puzzle is played. With the
    // last day at 13 it holds on day 14 and is 0 on day 15.
    if (run > 0 && last >= today - 1)
        streaks.current = run;
    return streaks;
}

// `into` keeps its own store id; taking over the other's would make two folders count into the
// same row, where a merge by the larger number loses games. Merging the same records again changes
// nothing.
void MergeStats(Stats& into, const Stats& other)
{
    for (const auto& [store, kinds] : other.counts)
        for (int k = 0; k < SetKindCount; ++k)
            MergeCounts(into.counts[store][k], kinds[k]);
    for (const auto& [key, points] : other.best) {
        const auto mine = into.best.find(key);
        if (mine == into.best.end() || mine->second < points)
            into.best[key] = points;
    }
    for (const auto& [date, result] : other.days)
        MergeDay(into.days, date, result);
}

// The maps are walked in key order, so equal statistics give the same text. Each line, the last
// one too, ends in '\n', because ParseStats takes a line without it for a cut-off file.
std::string StatsText(const Stats& stats)
{
    std::string text = std::string(Header) + "\n";
    if (!stats.store.empty())
        text += "store " + stats.store + "\n";
    for (const auto& [store, kinds] : stats.counts) {
        for (int k = 0; k < SetKindCount; ++k) {
            const KindCounts& counts = kinds[k];
            if (counts.played == 0)
                continue;
            text += "games " + store + " " + SetKindCode(static_cast<SetKind>(k)) + " " + std::to_string(counts.played) +
                    " " + std::to_string(counts.ended);
            for (const uint32_t n : counts.cleared)
                text += " " + std::to_string(n);
            text += "\n";
        }
    }
    for (const auto& [key, points] : stats.best)
        text += "best " + key + " " + std::to_string(points) + "\n";
    for (const auto& [date, day] : stats.days)
        text += "day " + date + " " + std::to_string(day.cleared) + " " + (day.won ? "1" : "0") + " " +
                std::to_string(day.points) + " " + (day.onItsDay ? "1" : "0") + "\n";
    return text;
}

std::optional<Stats> ParseStats(std::string_view text, StatsFault* fault)
{
    Stats stats;
    int number = 0;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        // A cut-off last line could still look valid, "best KEY 1200" shortened to "best KEY 12"
        // for one, so the missing end alone is a fault. `number` counts the complete lines before
        // it, hence the + 1.
        if (end == std::string_view::npos) {
            if (fault)
                *fault = StatsFault{number + 1, true};
            return std::nullopt;
        }
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++number;
        const bool good = number == 1 ? line == Header : ReadLine(line, stats);
        if (!good) {
            if (fault)
                *fault = StatsFault{number, false};
            return std::nullopt;
        }
    }
    if (number == 0) {
        if (fault)
            *fault = StatsFault{};
        return std::nullopt;
    }
    // Zero rows are never written; a store's kinds that were not listed stay zero.
    return stats;
}
