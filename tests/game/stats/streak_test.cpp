// The streak over dates: only the puzzle of a day played to its end on
// that day counts, each day once; a past day's game never changes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/stats/calendar.h"
#include "game/stats/stats_record.h"

namespace {

struct DailyGame {
    std::string puzzle;   // the puzzle's day
    std::string began;    // the local date at its start
    std::string ended;    // ... and at its end
};

struct StreakCase {
    const char* what;
    std::vector<DailyGame> games;
    std::string today;
    int current;
    int best;
};

// Feeds the games in list order to one Stats, with the same points and cleared count for each, so
// that the cases differ in their dates alone.
Stats Played(const std::vector<DailyGame>& games)
{
    Stats stats;
    for (const DailyGame& game : games) {
        CountGameStarted(stats, SetKind::Daily);
        GameOutcome outcome;
        outcome.kind = SetKind::Daily;
        outcome.setKey = "daily-" + game.puzzle;
        outcome.date = game.puzzle;
        outcome.cleared = 3;
        outcome.points = 40;
        // The three dates decide the flag: a puzzle of 2026-03-10 begun that day and ended on
        // 2026-03-11 has to count, while the puzzle of 2026-03-09 begun on 2026-03-10 must not.
        outcome.onItsDay = PlayedOnItsDay(game.puzzle, game.began, game.ended);
        CountGameEnded(stats, outcome);
    }
    return stats;
}

// The current streak is judged against today, the best over the days on record. With games on the
// 7th, 8th and 10th and today the 10th, the missing 9th breaks the run: current is 1, best stays
// 2.
const StreakCase Cases[] = {
    {"nothing played", {}, "2026-03-10", 0, 0},
    {"yesterday and today", {{"2026-03-09", "2026-03-09", "2026-03-09"}, {"2026-03-10", "2026-03-10", "2026-03-10"}},
     "2026-03-10", 2, 2},
    {"yesterday only: the streak still stands today", {{"2026-03-09", "2026-03-09", "2026-03-09"}}, "2026-03-10", 1, 1},
    {"the day before yesterday: the streak is over", {{"2026-03-08", "2026-03-08", "2026-03-08"}}, "2026-03-10", 0, 1},
    {"a gap of a day",
     {{"2026-03-07", "2026-03-07", "2026-03-07"}, {"2026-03-08", "2026-03-08", "2026-03-08"},
      {"2026-03-10", "2026-03-10", "2026-03-10"}},
     "2026-03-10", 1, 2},
    {"two games on one day", {{"2026-03-10", "2026-03-10", "2026-03-10"}, {"2026-03-10", "2026-03-10", "2026-03-10"}},
     "2026-03-10", 1, 1},
    {"an archive game counts for nothing",
     {{"2026-03-09", "2026-03-10", "2026-03-10"}, {"2026-03-10", "2026-03-10", "2026-03-10"}}, "2026-03-10", 1, 1},
    {"an archive game alone", {{"2026-03-01", "2026-03-10", "2026-03-10"}}, "2026-03-10", 0, 0},
    {"an archive game of a day already played keeps it",
     {{"2026-03-09", "2026-03-09", "2026-03-09"}, {"2026-03-09", "2026-03-10", "2026-03-10"},
      {"2026-03-10", "2026-03-10", "2026-03-10"}},
     "2026-03-10", 2, 2},
    {"begun before midnight, ended after it",
     {{"2026-03-09", "2026-03-09", "2026-03-09"}, {"2026-03-10", "2026-03-10", "2026-03-11"}}, "2026-03-11", 2, 2},
    {"the clock set back a day",
     {{"2026-03-10", "2026-03-10", "2026-03-10"}, {"2026-03-09", "2026-03-09", "2026-03-09"}}, "2026-03-09", 2, 2},
    {"over the end of a month and a leap day",
     {{"2028-02-28", "2028-02-28", "2028-02-28"}, {"2028-02-29", "2028-02-29", "2028-02-29"},
      {"2028-03-01", "2028-03-01", "2028-03-01"}},
     "2028-03-01", 3, 3},
};

TEST(Streak, FollowsTheDaysOnWhichTheirPuzzleWasPlayed)
{
    for (const StreakCase& c : Cases) {
        SCOPED_TRACE(c.what);
        const Stats stats = Played(c.games);
        // DayNumber's result is dereferenced unchecked, so a new case needs a real date as its
        // today.
        const Streaks streaks = StreaksOf(stats, *DayNumber(c.today));
        EXPECT_EQ(streaks.current, c.current);
        EXPECT_EQ(streaks.best, c.best);
        // Ended games are counted whatever their dates: two games on one day give 2 here with a
        // streak of 1.
        EXPECT_EQ(TotalCounts(stats, SetKind::Daily).ended, c.games.size());
    }
}

TEST(Streak, ADayKeepsItsBestGame)
{
    const Stats stats = Played({{"2026-03-10", "2026-03-10", "2026-03-10"}});
    Stats better = stats;
    // The values fill the fields by position: 19 cleared, won, 900 points, not on its day. Key and
    // date match the game that Played recorded, so this result meets a day already there.
    GameOutcome won{SetKind::Daily, "daily-2026-03-10", "2026-03-10", 19, true, 900, false};
    CountGameEnded(better, won);
    const DayResult& day = better.days.at("2026-03-10");
    EXPECT_TRUE(day.won);
    EXPECT_EQ(day.points, 900);
    EXPECT_TRUE(day.onItsDay) << "a later archive game of the day keeps it on its day";
    EXPECT_EQ(better.best.at("daily-2026-03-10"), 900);
}

TEST(Calendar, ReadsOnlyRealDates)
{
    // Day 0 is a valid result, so a bad date has to come back as an empty optional and not as
    // zero.
    EXPECT_EQ(DayNumber("1970-01-01"), 0);
    EXPECT_EQ(DateOfDay(*DayNumber("2028-02-29")), "2028-02-29");
    for (const char* bad : {"2026-02-29", "2026-13-01", "2026-00-10", "2026-1-10", "0000-01-01", "2026-03-1x", ""})
        EXPECT_FALSE(DayNumber(bad)) << bad;
}

}  // namespace
