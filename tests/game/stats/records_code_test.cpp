// Records that move: a code exported here and imported elsewhere gives the
// same statistics and tables; two stores merged either way agree; a code
// that is damaged, of another version or too large changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "game/stats/records_code.h"
#include "game/stats/stats_file.h"
#include "test_platform.h"

namespace {

namespace fs = std::filesystem;

// Slot 0 of the table is left alone: the first pair goes to slot 1, the second to slot 2. Slots
// past the given pairs keep their default entries, which the merge test relies on. The index isn't
// checked, so the list must not be longer than the table has places.
ScoreTable TableOf(std::vector<std::pair<int32_t, std::string>> places)
{
    ScoreTable table = DefaultScoreTable();
    for (size_t k = 0; k < places.size(); ++k) {
        table.score[k + 1] = places[k].first;
        table.name[k + 1] = places[k].second;
    }
    return table;
}

// The won flag is derived from the count, so a daily game is won here only with exactly 19 levels
// cleared. The same date goes into both the set's name and the date field, keeping the two in
// step.
GameOutcome Daily(const std::string& date, int cleared, int points, bool onItsDay)
{
    return GameOutcome{SetKind::Daily, "daily-" + date, date, cleared, cleared == 19, points, onItsDay};
}

// A store that played a few games in `folder`.
void PlaySome(const fs::path& folder, const std::string& date, int points, const std::string& player)
{
    // Two games are started but only the daily one is ended, so a store also holds a puzzle game
    // that was begun and left.
    UpdateStatsFile(folder.string(), Language::English, [&](Stats& stats) {
        CountGameStarted(stats, SetKind::Daily);
        CountGameEnded(stats, Daily(date, 5, points, true));
        CountGameStarted(stats, SetKind::Puzzles);
    });
    fs::create_directories(folder / "sets" / "puzzles-4711");
    // The second place gets half the points and a name of its own: 300 for Bo also gives 150 for
    // Bo2. Different points per store therefore give four distinct places after a merge.
    WriteFileText(folder / "sets" / "puzzles-4711" / "HISCORE.DAT",
                  ScoreTableText(TableOf({{points, player}, {points / 2, player + "2"}})));
    // The byte \x8E lies outside ASCII, so the name shows whether a code carries raw bytes through
    // unchanged.
    WriteFileText(folder / "HISCORE.DAT", ScoreTableText(TableOf({{700, "Ann \x8E"}})));
}

// Compares everything but the store's own id, which an import does not carry over. The parameter
// is a copy, so clearing the id leaves the caller's statistics whole.
std::string WithoutStoreId(Stats stats)
{
    stats.store.clear();
    return StatsText(stats);
}

TEST(RecordsCode, ExportThenImportIntoAnEmptyStoreGivesTheSameRecords)
{
    const fs::path here = MakeTempDir(), there = MakeTempDir();
    PlaySome(here, "2026-12-17", 300, "Bo");
    const Records mine = GatherRecords(here.string(), Language::English);
    // One table lies in the folder itself and one under sets/puzzles-4711.
    ASSERT_EQ(mine.tables.size(), 2u);
    const std::string code = RecordsCode(mine);
    // Without spaces or line breaks the code can be copied as a single word.
    EXPECT_EQ(code.find_first_of(" \n"), std::string::npos);

    // Starts at a fault on purpose: the check for None below then proves that a successful read
    // sets it.
    CodeFault fault = CodeFault::Damaged;
    const auto read = ReadRecordsCode(code, fault);
    ASSERT_TRUE(read);
    EXPECT_EQ(fault, CodeFault::None);
    EXPECT_EQ(*read, mine);
    EXPECT_TRUE(ApplyRecords(there.string(), *read, Language::English));
    const Records moved = GatherRecords(there.string(), Language::English);
    EXPECT_EQ(moved.tables, mine.tables);
    EXPECT_EQ(WithoutStoreId(moved.stats), WithoutStoreId(mine.stats));
    // Compared as file bytes, so a change in layout or in the name's \x8E would show even where
    // the parsed tables agree.
    EXPECT_EQ(ReadFileText(there / "HISCORE.DAT"), ReadFileText(here / "HISCORE.DAT"));
}

TEST(RecordsCode, TwoStoresMergedEitherWayAgreeAndCountNothingTwice)
{
    const fs::path a = MakeTempDir(), b = MakeTempDir();
    PlaySome(a, "2026-12-17", 300, "Bo");
    PlaySome(b, "2026-12-18", 200, "Cy");
    // Both stores are gathered before either is changed. Taken after the first import, the records
    // of a would already hold those of b, and the second import would no longer be the mirror of
    // the first.
    const Records fromA = GatherRecords(a.string(), Language::English);
    const Records fromB = GatherRecords(b.string(), Language::English);
    ASSERT_TRUE(ApplyRecords(a.string(), fromB, Language::English));
    ASSERT_TRUE(ApplyRecords(b.string(), fromA, Language::English));
    const Records mergedA = GatherRecords(a.string(), Language::English);
    const Records mergedB = GatherRecords(b.string(), Language::English);
    EXPECT_EQ(WithoutStoreId(mergedA.stats), WithoutStoreId(mergedB.stats));
    EXPECT_EQ(mergedA.tables, mergedB.tables);
    // Each store played one daily game, on different dates: two games and two days in the sum.
    EXPECT_EQ(TotalCounts(mergedA.stats, SetKind::Daily).played, 2u);
    EXPECT_EQ(mergedA.stats.days.size(), 2u);
    const ScoreTable& set = mergedA.tables.at("puzzles-4711");
    // Places from both stores interleave by points: 300 and 150 come from a, 200 and 100 from b.
    EXPECT_EQ(set.score[1], 300);
    EXPECT_EQ(set.score[2], 200);
    EXPECT_EQ(set.score[3], 150);
    EXPECT_EQ(set.score[4], 100);

    // Importing the same records again, or one's own, counts nothing more.
    ASSERT_TRUE(ApplyRecords(a.string(), fromB, Language::English));
    ASSERT_TRUE(ApplyRecords(a.string(), GatherRecords(a.string(), Language::English), Language::English));
    // Compares the whole records, store id included, so a must also have kept its own identity
    // through the imports.
    EXPECT_EQ(GatherRecords(a.string(), Language::English), mergedA);
}

// B with 80 stands in both tables and must appear once, while C with the same 80 is a place of its
// own. The result is 90 A, 85 D, 80 B, 80 C, then the defaults.
TEST(RecordsCode, MergedTablesKeepEachPlaceOnceAndTheBestTen)
{
    const ScoreTable one = TableOf({{90, "A"}, {80, "B"}, {80, "C"}});
    const ScoreTable two = TableOf({{85, "D"}, {80, "B"}});
    const ScoreTable merged = MergeTables(one, two);
    // B and C tie at 80, so their order must not depend on which table is passed first.
    EXPECT_EQ(merged, MergeTables(two, one));
    EXPECT_EQ(merged.score[1], 90);
    EXPECT_EQ(merged.name[2], "D");
    EXPECT_EQ(merged.name[3], "B");
    EXPECT_EQ(merged.name[4], "C");
    EXPECT_EQ(merged.score[5], 50) << "the default places follow below";
    EXPECT_EQ(MergeTables(one, one), one);
    EXPECT_EQ(MergeTables(one, DefaultScoreTable()), one);
}

TEST(RecordsCode, RefusesDamagedOtherOrOversizedCodesAndChangesNothing)
{
    const fs::path here = MakeTempDir();
    PlaySome(here, "2026-12-17", 300, "Bo");
    const std::string code = RecordsCode(GatherRecords(here.string(), Language::English));
    std::string changed = code;
    // Picks B if the middle character is an A and A otherwise, so the code differs whatever stood
    // there.
    changed[code.size() / 2] = changed[code.size() / 2] == 'A' ? 'B' : 'A';
    std::string swapped = code;
    // The prefix TALVORO1- fills indexes 0 to 8, so 12 and 13 lie behind it. A swap keeps the sum
    // of the characters, which a plain sum would not notice. Should the two be equal, the case
    // below appends an x instead, so it still tests a changed code.
    std::swap(swapped[12], swapped[13]);
    // The faults have to be told apart, not just refused. Replacing the first 8 characters changes
    // only the version and must give OtherVersion, although the rest is from a good code. Blanks
    // alone count as Empty, and a body of MaxRecordsCode characters is over the limit once prefix
    // and checksum are added.
    const struct {
        const char* what;
        std::string code;
        CodeFault fault;
    } cases[] = {
        {"a character changed", changed, CodeFault::Damaged},
        {"two characters swapped", swapped == code ? code + "x" : swapped, CodeFault::Damaged},
        {"cut short", code.substr(0, code.size() - 20), CodeFault::Damaged},
        {"its checksum cut", code.substr(0, code.size() - 1), CodeFault::Damaged},
        {"a foreign character", code.substr(0, 20) + "*" + code.substr(21), CodeFault::Damaged},
        {"no code at all", "hello", CodeFault::Damaged},
        {"a later version", "TALVORO2" + code.substr(8), CodeFault::OtherVersion},
        {"empty", " \n", CodeFault::Empty},
        {"too large", "TALVORO1-" + std::string(MaxRecordsCode, 'A') + "-00000000", CodeFault::TooLarge},
    };
    const std::string statsBefore = ReadFileText(here / StatsFileName);
    const std::string tableBefore = ReadFileText(here / "HISCORE.DAT");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset for each case, so a fault left by the case before cannot pass for this one.
        CodeFault fault = CodeFault::None;
        EXPECT_FALSE(ReadRecordsCode(c.code, fault));
        EXPECT_EQ(fault, c.fault);
    }
    EXPECT_EQ(ReadFileText(here / StatsFileName), statsBefore);
    EXPECT_EQ(ReadFileText(here / "HISCORE.DAT"), tableBefore);

    // Spaces and line breaks a mail put into a good code are passed over.
    CodeFault fault = CodeFault::Damaged;
    EXPECT_TRUE(ReadRecordsCode("  " + code.substr(0, 30) + "\n" + code.substr(30) + "\n", fault));
}

// A damaged file is set aside, told in the player's language (where it
// is damaged too), and counting goes on afresh.
struct DamagedCase {
    const char* what;
    const char* text;
    Language language;
    // The whole of stderr, final line break included; any further output fails the case.
    const char* told;
};

const DamagedCase DamagedCases[] = {
    {"a bad line, in German", "talvoro-stats 1\ngames x daily 3\n", Language::German,
     "talvoro: statistics.txt war besch\xC3\xA4" "digt (Zeile 2) und liegt jetzt als statistics.damaged.txt; die Statistik "
     "beginnt neu.\n"},
    {"a bad line, in English", "talvoro-stats 1\nstore a\nday x\n", Language::English,
     "talvoro: statistics.txt was damaged (line 3) and is kept as statistics.damaged.txt; the statistics start afresh.\n"},
    {"a last line without its end, in German", "talvoro-stats 1\nstore a", Language::German,
     "talvoro: statistics.txt war besch\xC3\xA4" "digt (Zeile 2 endet nicht) und liegt jetzt als statistics.damaged.txt; die "
     "Statistik beginnt neu.\n"},
    {"a first line without its end, in English", "garbage", Language::English,
     "talvoro: statistics.txt was damaged (line 1 has no end) and is kept as statistics.damaged.txt; the statistics start "
     "afresh.\n"},
    {"an empty file, in German", "", Language::German,
     "talvoro: statistics.txt war besch\xC3\xA4" "digt (leer) und liegt jetzt als statistics.damaged.txt; die Statistik "
     "beginnt neu.\n"},
};

TEST(StatsFile, ADamagedFileIsSetAsideToldAndCountingGoesOn)
{
    for (const DamagedCase& c : DamagedCases) {
        SCOPED_TRACE(c.what);
        const fs::path here = MakeTempDir();
        WriteFileText(here / StatsFileName, c.text);
        testing::internal::CaptureStderr();
        // The update must succeed despite the damage: it moves the old file away, then applies the
        // change to empty statistics.
        EXPECT_TRUE(UpdateStatsFile(here.string(), c.language, [](Stats& stats) {
            CountGameStarted(stats, SetKind::Puzzles);
        }));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.told);
        EXPECT_EQ(ReadFileText(here / StatsAsideName), c.text);
        const Stats now = ReadStatsFile(here.string(), c.language);
        // Just the game counted above; nothing is salvaged from the damaged text, not even from
        // its readable lines.
        EXPECT_EQ(TotalCounts(now, SetKind::Puzzles).played, 1u);
        EXPECT_EQ(TotalCounts(now, SetKind::Daily).played, 0u);
    }
}

// Each damaged file is kept: a later one never replaces one set aside
// before, until the last name is reached, which the newest then takes.
TEST(StatsFile, EveryDamagedFileIsKeptApartUpToTheLastName)
{
    const fs::path here = MakeTempDir();
    // Overwrites the statistics with text that cannot be read, then counts a game so that the
    // damage is noticed and set aside. Returns what the player was told.
    auto damageAndCount = [&](const std::string& text) {
        WriteFileText(here / StatsFileName, text);
        testing::internal::CaptureStderr();
        UpdateStatsFile(here.string(), Language::English, [](Stats& stats) { CountGameStarted(stats, SetKind::Daily); });
        return testing::internal::GetCapturedStderr();
    };
    // The semicolon belongs to the search: it pins down the end of the file name.
    EXPECT_NE(damageAndCount("first damage").find("kept as statistics.damaged.txt;"), std::string::npos);
    EXPECT_NE(damageAndCount("second damage").find("kept as statistics.damaged.2.txt;"), std::string::npos);
    EXPECT_EQ(ReadFileText(here / StatsAsideName), "first damage");
    EXPECT_EQ(ReadFileText(here / StatsAsideNameOf(2)), "second damage");
    // Runs one past the last name. With 9 names, damage 8 would stay under name 8, while damage 10
    // would take name 9 from damage 9.
    for (int copy = 3; copy <= StatsAsideCopies + 1; ++copy)
        damageAndCount("damage " + std::to_string(copy));
    EXPECT_EQ(ReadFileText(here / StatsAsideName), "first damage");
    EXPECT_EQ(ReadFileText(here / StatsAsideNameOf(StatsAsideCopies - 1)), "damage " + std::to_string(StatsAsideCopies - 1));
    EXPECT_EQ(ReadFileText(here / StatsAsideNameOf(StatsAsideCopies)), "damage " + std::to_string(StatsAsideCopies + 1));
    EXPECT_FALSE(fs::exists(here / StatsAsideNameOf(StatsAsideCopies + 1)));
    // Each damage starts the counting afresh, so only the game of the last call is left.
    EXPECT_EQ(TotalCounts(ReadStatsFile(here.string(), Language::English), SetKind::Daily).played, 1u);
}

// Every update reads the file, changes it and writes it back. Unless that whole span is exclusive,
// one thread writes over a count the other has just added, and the total falls short of 80.
TEST(StatsFile, TwoCopiesEndingGamesAtOnceBothCount)
{
    const fs::path here = MakeTempDir();
    constexpr int Games = 40;
    auto copy = [&] {
        for (int k = 0; k < Games; ++k)
            UpdateStatsFile(here.string(), Language::English, [](Stats& stats) {
                CountGameEnded(stats, GameOutcome{SetKind::Puzzles, "puzzles-1", "", 2, false, 10, false});
            });
    };
    std::thread first(copy), second(copy);
    // Both threads must be done before the file is read, and before the folder they hold by
    // reference goes out of scope.
    first.join();
    second.join();
    const KindCounts counts = TotalCounts(ReadStatsFile(here.string(), Language::English), SetKind::Puzzles);
    EXPECT_EQ(counts.ended, 2u * Games);
    // The counts are kept by levels cleared; all 80 games cleared 2, so they share one entry.
    EXPECT_EQ(counts.cleared.at(2), 2u * Games);
}

TEST(StatsFile, ReadsBackWhatItWrote)
{
    Stats stats;
    stats.store = "abc";
    CountGameStarted(stats, SetKind::Levels);
    // Negative points and 30 levels, more than a daily set has, must survive the round trip too.
    CountGameEnded(stats, GameOutcome{SetKind::Levels, "levels-00ff", "", 30, true, -5, false});
    CountGameEnded(stats, Daily("2026-01-02", 19, 1900, true));
    StatsFault fault;
    const auto back = ParseStats(StatsText(stats), &fault);
    ASSERT_TRUE(back) << "line " << fault.line;
    EXPECT_EQ(*back, stats);
    // Texts that must be refused as a whole, among them an empty one, another version in the head
    // line, a 30 February and a last line without its line break.
    for (const char* bad : {"", "talvoro-stats 2\n", "talvoro-stats 1\nday 2026-02-30 1 0 5 1\n",
                            "talvoro-stats 1\ngames a daily 2 3\n", "talvoro-stats 1\ngames a daily 2 2 1 2\n",
                            "talvoro-stats 1\nbest x/y 5\n", "talvoro-stats 1\nstore a", "talvoro-stats 1\nday 2026-01-01 1 2 5 1\n"})
        EXPECT_FALSE(ParseStats(bad)) << bad;
}

}  // namespace
