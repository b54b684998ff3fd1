/*
 * Renders a Stats in two forms, as text for the terminal and as JSON, without changing it. Both
 * take their sums from TotalCounts and their streaks from StreaksOf, so the figures agree. `today`
 * has to be a day number on the same scale as DayNumber, since StreaksOf compares the two. The
 * text leaves out kinds without games, while the JSON lists all of them.
 */
#include "game/stats/stats_report.h"

#include <algorithm>

#include "game/texts/record_texts.h"

namespace {

std::string KindName(SetKind kind, const RecordTexts& words)
{
    switch (kind) {
    case SetKind::Daily: return std::string(words.kindDaily);
    case SetKind::Puzzles: return std::string(words.kindPuzzles);
    case SetKind::Levels: return std::string(words.kindLevels);
    }
    return "";
}

// A set's key as the player knows the set.
std::string SetLabel(const std::string& key, Language language)
{
    const bool english = language == Language::English;
    // rfind with position 0 tests only the start of the key. The substr lengths match the
    // prefixes, 6 and 8: "daily-2024-05-01" becomes "puzzle of 2024-05-01". Other keys, such as
    // those of level folders, are shown as they are.
    if (key.rfind("daily-", 0) == 0)
        return (english ? "puzzle of " : "R\xC3\xA4tsel vom ") + key.substr(6);
    if (key.rfind("puzzles-", 0) == 0)
        return (english ? "puzzles " : "R\xC3\xA4tsel ") + key.substr(8);
    return key;
}

// Scales to 30 signs for the largest count: 7 games of at most 20 give 210 / 20 = 10. One game of
// 100 would come to 0 and is raised to 1, so that a row with games never lacks a bar. `most` of 0
// is caught before the division.
std::string Bar(uint32_t games, uint32_t most)
{
    const uint32_t width = most == 0 ? 0 : std::max<uint32_t>(games ? 1 : 0, games * 30 / most);
    return std::string(width, '#');
}

void AddKind(std::string& text, const Stats& stats, SetKind kind, const RecordTexts& words)
{
    const KindCounts counts = TotalCounts(stats, kind);
    if (counts.played == 0)
        return;
    text += "\n" + KindName(kind, words) + ": " +
            FillIn(words.playedEnded, {{"played", std::to_string(counts.played)}, {"ended", std::to_string(counts.ended)}}) + "\n";
    // Games were begun but none has ended. Returning here also keeps max_element below from being
    // dereferenced on an empty list.
    if (counts.cleared.empty())
        return;
    text += "  " + std::string(words.clearedTitle) + "\n";
    const uint32_t most = *std::max_element(counts.cleared.begin(), counts.cleared.end());
    for (size_t n = 0; n < counts.cleared.size(); ++n) {
        // Skipped rows leave gaps in the numbering, so each row names its own n.
        if (counts.cleared[n] == 0)
            continue;
        text += "    " + FillIn(words.clearedRow, {{"n", std::to_string(n)}, {"games", std::to_string(counts.cleared[n])}}) +
                "  " + Bar(counts.cleared[n], most) + "\n";
    }
}

}  // namespace

std::string StatsReport(const Stats& stats, int today, Language language)
{
    const RecordTexts& words = RecordTextsOf(language);
    std::string text = std::string(words.statsTitle) + "\n";
    const Streaks streaks = StreaksOf(stats, today);
    text += FillIn(words.streaks, {{"current", std::to_string(streaks.current)}, {"best", std::to_string(streaks.best)}}) + "\n";
    bool any = false;
    for (int k = 0; k < SetKindCount; ++k) {
        // Remembers whether any kind had games, as AddKind adds nothing for a kind without them
        // and does not report it.
        any = any || TotalCounts(stats, static_cast<SetKind>(k)).played > 0;
        AddKind(text, stats, static_cast<SetKind>(k), words);
    }
    // Days are checked too, so the short report with only title, streaks and this line appears
    // just when neither counts nor days exist.
    if (!any && stats.days.empty())
        return text + std::string(words.noGames) + "\n";
    if (!stats.best.empty()) {
        text += "\n" + std::string(words.bestTitle) + "\n";
        for (const auto& [key, points] : stats.best)
            text += "  " + SetLabel(key, language) + ": " + std::to_string(points) + "\n";
    }
    if (!stats.days.empty()) {
        text += "\n" + std::string(words.daysTitle) + "\n";
        // The map is sorted by date, so walking it backwards puts the newest day first.
        for (auto day = stats.days.rbegin(); day != stats.days.rend(); ++day) {
            const std::string points = std::to_string(day->second.points);
            // A game that was not won stopped in the level after the last one cleared: 3 cleared
            // is shown as level 4.
            text += "  " + day->first + ": " +
                    (day->second.won ? FillIn(words.dayWon, {{"points", points}})
                                     : FillIn(words.dayReached, {{"level", std::to_string(day->second.cleared + 1)}, {"points", points}})) +
                    "\n";
        }
    }
    return text;
}

std::string StatsJson(const Stats& stats, int today)
{
    const Streaks streaks = StreaksOf(stats, today);
    std::string json = "{\"streak\":" + std::to_string(streaks.current) + ",\"bestStreak\":" + std::to_string(streaks.best) +
                       ",\"kinds\":{";
    for (int k = 0; k < SetKindCount; ++k) {
        const KindCounts counts = TotalCounts(stats, static_cast<SetKind>(k));
        // The comma goes before each kind but the first, as JSON allows none after the last.
        json += std::string(k ? "," : "") + "\"" + SetKindCode(static_cast<SetKind>(k)) + "\":{\"played\":" +
                std::to_string(counts.played) + ",\"ended\":" + std::to_string(counts.ended) + ",\"cleared\":[";
        // The position in the array is the number of levels cleared: [2,0,5] means two games with
        // none and five with two. Zeros must stay in, or later entries would shift.
        for (size_t n = 0; n < counts.cleared.size(); ++n)
            json += (n ? "," : "") + std::to_string(counts.cleared[n]);
        json += "]}";
    }
    json += "},\"best\":{";
    bool first = true;
    for (const auto& [key, points] : stats.best) {   // keys are letters, digits and '-'
        json += (first ? "\"" : ",\"") + key + "\":" + std::to_string(points);
        first = false;
    }
    json += "},\"days\":{";
    // Reset for the second object, which would otherwise begin with a comma.
    first = true;
    for (const auto& [date, day] : stats.days) {
        json += (first ? "\"" : ",\"") + date + "\":{\"cleared\":" + std::to_string(day.cleared) +
                ",\"won\":" + (day.won ? "true" : "false") + ",\"points\":" + std::to_string(day.points) +
                ",\"onItsDay\":" + (day.onItsDay ? "true" : "false") + "}";
        first = false;
    }
    // Closes "days" and then the whole object.
    return json + "}}";
}
