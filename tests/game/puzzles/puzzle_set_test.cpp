// Puzzle sets made from a seed, and the sets of the command line: which
// seeds and days are taken, that a seed keeps its boards (committed
// fixtures), that every board is solvable, new and on the curve, and that
// a set's files stay apart from the shipped set's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "game/play/level_file.h"
#include "game/play/saved_game.h"
#include "game/play/move_rules.h"
#include "game/puzzles/hint.h"
#include "game/puzzles/puzzle_set.h"
#include "game/puzzles/shipped_boards.h"
#include "game/puzzles/solver.h"
#include "game/state/game_state.h"
#include "game/state/level_set.h"
#include "shell/recent_sets.h"
#include "shell/set_choice.h"
#include "set_choice_fixture.h"
#include "test_platform.h"

namespace {

// The tests go from single seeds and dates, through boards generated or shipped, to whole sets
// chosen by command-line arguments. Boards are 7 by 7 arrays addressed by column and row from 1 to
// 6. The set tests act on the global levelSet, which Choose fills, and a test that makes several
// accepted choices calls ResetSetChoice between them. Each of those tests then looks at levelSet
// or at the files under the sets folder to see what the choice did.
TEST(PuzzleSeed, TakesNumbersAndWordsAndNothingElse)
{
    // The rows sit on the edges of the accepted range: 18446744073709551615 is the largest 64-bit
    // number and one more is refused; a word of 32 characters is taken and one of 33 is not. A
    // sign, a blank, punctuation or a byte outside ASCII is refused too.
    struct Case {
        const char* text;
        std::optional<uint64_t> seed;
    } cases[] = {
        {"0", 0},
        {"4711", 4711},
        {"18446744073709551615", UINT64_MAX},
        {"18446744073709551616", std::nullopt},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"47 11", std::nullopt},
        {"sonntag!", std::nullopt},
        {"abcdefghijklmnopqrstuvwxyz012345", ParsePuzzleSeed("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345")},
        {"abcdefghijklmnopqrstuvwxyz0123456", std::nullopt},
        {"gr\xC3\xBCn", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParsePuzzleSeed(c.text), c.seed) << c.text;
    // Different words must give different seeds, but the letter case is ignored, so a word passed
    // on by a friend may be typed either way.
    EXPECT_NE(ParsePuzzleSeed("Sunday"), ParsePuzzleSeed("Monday"));
    EXPECT_EQ(ParsePuzzleSeed("Sunday"), ParsePuzzleSeed("sunday"));
}

TEST(PuzzleSeed, DaysAreRealDates)
{
    // 2024 is a leap year, so its 29 February exists; the last two dates are the ends of the
    // accepted range tested here.
    for (const char* good : {"2026-12-17", "2024-02-29", "1970-01-01", "9999-12-31"})
        EXPECT_TRUE(ValidDate(good)) << good;
    // Each string breaks one rule: no leap year, month 13, month 0, a one-digit month, a two-digit
    // year, slashes, a day before 1970, and a letter in the day.
    for (const char* bad : {"2025-02-29", "2026-13-01", "2026-00-10", "2026-1-17", "26-12-17", "2026/12/17", "1969-12-31",
                            "2026-12-1x"})
        EXPECT_FALSE(ValidDate(bad)) << bad;
    EXPECT_EQ(DailySeed("2026-12-17"), DailySeed("2026-12-17"));
    EXPECT_NE(DailySeed("2026-12-17"), DailySeed("2026-12-18"));
}

TEST(ShippedBoards, AreTheShippedLevelFiles)
{
    // The shipped boards exist twice, as level files and as what ShippedBoard fills in. Changing
    // one without the other fails here.
    for (int level = 1; level <= ShippedLevelCount; ++level) {
        int16_t file[7][7] = {}, table[7][7] = {};
        ReadBoardFile(std::string(TALVORO_SOURCE_DIR) + "/levels/Level." + std::to_string(level), file);
        ShippedBoard(level, table);
        EXPECT_TRUE(IsShippedBoard(file)) << level;
        // Row and column 0 are outside the board and are not compared.
        for (int col = 1; col <= 6; ++col)
            for (int row = 1; row <= 6; ++row)
                EXPECT_EQ(file[col][row], table[col][row]) << level;
    }
}

// Compares the 36 cells of the board and stops at the first difference; whatever row and column 0
// hold does not matter.
bool SameBoard(const int16_t a[7][7], const int16_t b[7][7])
{
    for (int col = 1; col <= 6; ++col)
        for (int row = 1; row <= 6; ++row)
            if (a[col][row] != b[col][row])
                return false;
    return true;
}

// Ten seeds' sets (three of them against committed level files, so that a
// change of the generator that changes a shared seed fails here): every
// board solvable, none a shipped one, the balls as planned, and the share
// within a factor of 2.5 of the level's target, falling from level 1 to
// level 19 by a factor of 20 or more; and practice's hints, followed from
// the start, clear every board.
class PuzzleSets : public ::testing::TestWithParam<const char*> {};

TEST_P(PuzzleSets, KeepTheirBoardsAndTheCurve)
{
    const std::string fixtures = std::string(TALVORO_SOURCE_DIR) + "/tests/fixtures/puzzles/";
    // log2(2.5) is about 1.3219, and times 256 that is 338.4, rounded up to 339.
    constexpr int32_t Tolerance = 339;   // log2(2.5) in 1/256
    const char* text = GetParam();
    // The result is used without a check, so each parameter of the suite must be a text that
    // ParsePuzzleSeed accepts.
    const uint64_t seed = *ParsePuzzleSeed(text);
    // The seed text is also the name of its fixture folder. A seed without one is held only to the
    // general rules below.
    const bool fixture = std::filesystem::exists(fixtures + text);
    uint64_t first = 0, last = 0;
    for (int level = 1; level <= PuzzleSetLevels; ++level) {
        SCOPED_TRACE(level);
        int16_t board[7][7] = {};
        MakePuzzleLevel(seed, level, board);
        if (fixture) {
            int16_t kept[7][7] = {};
            ReadBoardFile(fixtures + text + "/Level." + std::to_string(level), kept);
            EXPECT_TRUE(SameBoard(board, kept));
        }
        // The analysis and the comparison with shipped boards need the untouched board, so they
        // come before the hint loop, which plays it to the end.
        const Analysis a = AnalyseBoard(board);
        const PuzzlePlan plan = PlanOfLevel(level);
        ASSERT_TRUE(a.solvable);
        EXPECT_FALSE(IsShippedBoard(board));
        EXPECT_EQ(a.balls, plan.balls);
        // targetShare counts ten-thousandths of ShareOne, so 5000 would mean about one half.
        // Dividing first keeps the product within ShareOne for targets up to 10000.
        EXPECT_LE(ShareMiss(a.fixedShare, ShareOne / 10000 * static_cast<uint64_t>(plan.targetShare)), Tolerance)
            << a.randomShare;
        (level == 1 ? first : last) = a.fixedShare;
        SafeJump hint;
        // Plays each hint by hand: the start cell becomes empty and the landing cell a block. The
        // asserts end the test when no hint or target is found; going on with an old hint could
        // loop for ever.
        for (int jumps = 0; BallLeft(board); ++jumps) {
            ASSERT_TRUE(FindSafeJump(board, 1, 1, hint)) << "no hint after " << jumps << " jumps";
            int toCol = 0, toRow = 0;
            ASSERT_TRUE(JumpTarget(board, hint.col, hint.row, hint.slot, toCol, toRow));
            board[hint.col][hint.row] = CellEmpty;
            board[toCol][toRow] = CellBlock;
        }
    }
    // first holds level 1's share, while last is overwritten until the final level. With a first
    // share of 1000, a last of 50 passes and 51 fails.
    EXPECT_GE(first / 20, last);
}

INSTANTIATE_TEST_SUITE_P(TenSeeds, PuzzleSets,
                         ::testing::Values("4711", "sunday", "18446744073709551615", "1", "2", "3", "42", "1000",
                                           "daily", "zz9"));

class SetChoiceTest : public SetChoiceFixture {};

TEST_F(SetChoiceTest, AFolderHoldsOneToNinetyNineLevelsWithoutAGap)
{
    // The counts 1, 99 and 100 test both ends of the range. In the folder with levels 1, 2 and 4,
    // the message must name both the level found and the one lacking before it.
    struct Case {
        const char* name;
        std::vector<int> levels;
        int count;             // 0: refused
        const char* error;
    } cases[] = {
        {"one", Range(1), 1, ""},
        {"five", Range(5), 5, ""},
        {"ninetynine", Range(99), 99, ""},
        {"hundred", Range(100), 0, "at most 99 levels"},
        {"gap", {1, 2, 4}, 0, "holds Level.4 but no Level.3"},
        {"none", {2}, 0, "holds no Level.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetSetChoice();
        MakeLevels(c.name, c.levels, "9\r\n");
        const std::string error = Choose({"--levels", c.name});
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        if (c.count > 0) {
            EXPECT_EQ(levelSet.count, c.count);
        }
    }
}

TEST_F(SetChoiceTest, WrongSetOptionsAreRefused)
{
    // In order: a blank inside a word, an option without its value, a day that does not exist, and
    // two pairs of options that each name a set.
    for (std::vector<const char*> args : std::vector<std::vector<const char*>>{
             {"--puzzles", "4 7"}, {"--puzzles"}, {"--date", "2026-02-30"}, {"--puzzles", "1", "--daily"},
             {"--levels", "a", "--puzzles", "1"}})
        EXPECT_NE(Choose(args), "") << args[0];
}

TEST_F(SetChoiceTest, ASetsSavedGameAndTableStayInItsOwnFolder)
{
    MakeLevels("mine", Range(2), "9\r\n");
    ASSERT_EQ(Choose({"--levels", "mine"}), "");
    gs.level = 2;
    gs.timeLeft = 100;
    SaveGame();
    // Copied because the later choices replace levelSet. The file names are appended without a
    // separator, so dataDir must end in one.
    const std::string folder = levelSet.dataDir;
    EXPECT_EQ(folder.rfind("sets/levels-", 0), 0u) << folder;
    EXPECT_TRUE(std::filesystem::exists(folder + "Savegame.dat"));
    EXPECT_FALSE(std::filesystem::exists("Savegame.dat"));
    // The same files elsewhere are the same set; other contents another.
    ResetSetChoice();
    MakeLevels("copy", Range(2), "9\r\n");
    ASSERT_EQ(Choose({"--levels", "copy"}), "");
    // The folder follows from the contents of the level files and not from the name they were
    // chosen by.
    EXPECT_EQ(levelSet.dataDir, folder);
    ResetSetChoice();
    MakeLevels("other", Range(2), "0\r\n");
    ASSERT_EQ(Choose({"--levels", "other"}), "");
    EXPECT_NE(levelSet.dataDir, folder);
}

TEST_F(SetChoiceTest, TheDayNamesTheSameSetOnEveryRun)
{
    ASSERT_EQ(Choose({"--daily", "--date", "2026-12-17"}), "");
    const std::string first = levelSet.dataDir;
    int16_t a[7][7] = {}, b[7][7] = {};
    levelSet.makeBoard(1, a);
    ResetSetChoice();
    // The options come in the other order this time, which must not change the set.
    ASSERT_EQ(Choose({"--date", "2026-12-17", "--daily"}), "");
    levelSet.makeBoard(1, b);
    EXPECT_EQ(levelSet.dataDir, first);
    EXPECT_EQ(SetName(), "puzzle of 2026-12-17");
    EXPECT_TRUE(SameBoard(a, b));
}

TEST_F(SetChoiceTest, OnlyTheHundredLatestSetsWithoutAPlaceAreKept)
{
    // A hundred and two sets played; the oldest has a place of the player's.
    std::filesystem::create_directories("sets/puzzles-1000");
    // This is the default table with its first place changed from 5 and Talvoro to 99 and Anna, so
    // it holds one place of a player's.
    std::ofstream("sets/puzzles-1000/HISCORE.DAT", std::ios::binary)
        << "99\r\n10\r\n15\r\n20\r\n25\r\n30\r\n35\r\n40\r\n45\r\n50\r\nAnna\r\n"
        << "Talvoro\r\nTalvoro\r\nTalvoro\r\nTalvoro\r\nTalvoro\r\nTalvoro\r\nTalvoro\r\nTalvoro\r\nTalvoro\r\n";
    // With KeptRecentSets at 100, k runs from 0 to 101 and the sets are 1000 to 1101. Set 1000 is
    // spared for its place, which leaves 101 others, one too many: 1001, the oldest of these, goes
    // and 1002 stays.
    for (int k = 0; k <= KeptRecentSets + 1; ++k) {
        ResetSetChoice();
        ASSERT_EQ(Choose({"--puzzles", std::to_string(1000 + k).c_str()}), "");
    }
    EXPECT_TRUE(std::filesystem::exists("sets/puzzles-1000/HISCORE.DAT"));
    EXPECT_FALSE(std::filesystem::exists("sets/puzzles-1001"));
    EXPECT_TRUE(std::filesystem::exists("sets/puzzles-1002"));
    EXPECT_TRUE(std::filesystem::exists("sets/puzzles-1101"));
}

}  // namespace
