// Whole games, headless, from the start-up dialog to the exit: all 19
// shipped levels played with the solver's solutions, on both screen kinds;
// a level played with the mouse alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "game/play/level_file.h"
#include "game/puzzles/puzzle_set.h"
#include "game/scores/high_score_screen.h"
#include "game/state/game_state.h"
#include "game/state/level_set.h"
#include "game_script.h"
#include "platform/video/display.h"
#include "png_read.h"
#include "shell/options.h"
#include "shell/set_choice.h"
#include "test_platform.h"

namespace {

// The end of the trace, for failure reports.
std::string TraceTail(const HeadlessPlatform& platform, size_t lines = 12)
{
    const auto trace = platform.Trace();
    std::string tail;
    for (size_t i = trace.size() > lines ? trace.size() - lines : 0; i < trace.size(); ++i)
        tail += trace[i] + "\n";
    return tail;
}

struct KindCase {
    const char* name;
    const char* screenKey;
    bool cgaTitle;   // CGA shows the high scores after the first title key
};

void PrintTo(const KindCase& kind, std::ostream* os) { *os << kind.name; }

class FullGameTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(FullGameTest, WinsAllLevelsAndEntersTheNameInTheTable)
{
    const KindCase& kind = GetParam();
    TempWorkingDir work(true);
    GameScript script(false);
    script.Key(kind.screenKey);
    script.Key("2");                 // keyboard only
    script.Key("x", 300);            // a key on the title starts a game
    if (kind.cgaTitle)
        script.Key("x", 300);        // ...after the CGA high-score screen
    script.Pause(500);
    const int score = 5 * script.PlayAllLevels();
    script.PauseForFanfare();   // the won picture with its fanfare
    script.Key("x");                 // leaves the won picture
    script.Pause(300);
    for (const char* key : {"J", "code:129", "r", "g", "e", "n", "enter"})
        script.Key(key);
    script.Key("esc", 2000);         // the title again: leave

    HeadlessPlatform platform(script.Text());
    std::string message;
    ASSERT_EQ(RunProgramInProcess(platform, &message), 0) << message << "\n" << TraceTail(platform);
    // The default table 5 .. 50 with the new score, all moves of all levels,
    // on top; 50 drops out.
    std::string expected = std::to_string(score) + "\r\n";
    for (int k = 1; k <= 9; ++k)
        expected += std::to_string(5 * k) + "\r\n";
    expected += "J\x81rgen\r\n";
    for (int k = 2; k <= 10; ++k)
        expected += "Talvoro\r\n";
    EXPECT_EQ(ReadFileText("HISCORE.DAT"), expected);
}

// A run of the game up to the table on the title, with HISCORE.DAT holding
// `score` and `name` in the first place and the same nine places below;
// returns the snapshot of the table.
RgbImage TitleTable(const KindCase& kind, const std::string& score, const std::string& name)
{
    TempWorkingDir work(true);
    std::string table = score + "\r\n";
    for (int k = 1; k <= 9; ++k)
        table += std::to_string(5 * k) + "\r\n";
    table += name + "\r\n";
    for (int k = 2; k <= 10; ++k)
        table += "Talvoro\r\n";
    WriteFileText("HISCORE.DAT", table);
    // EGA shows the table during tune C, from 1950 + 2 x 6380 ms on; CGA
    // after the first key.
    const std::string script = std::string("10 key ") + kind.screenKey + "\n20 key 2\n" +
                               (kind.cgaTitle ? "100 key x\n500 snap table\n600 key esc\n"
                                              : "16000 snap table\n16100 key esc\n");
    HeadlessPlatform platform(script);
    EXPECT_EQ(RunProgramInProcess(platform), 0);
    RgbImage shot;
    EXPECT_TRUE(ReadPng((platform.Dir() / "table.png").string(), shot));
    return shot;
}

// A new first place, as a game leaves it in the file, is what the next
// run's title shows: a new score, and a new name, each changes the table
// in the first place's line and nowhere else.
TEST_P(FullGameTest, TheNextRunShowsTheNewEntryOnTheTitle)
{
    const KindCase& kind = GetParam();
    const RgbImage before = TitleTable(kind, "50", "Talvoro");
    struct Change {
        const char* what;
        int16_t score;
        std::string name;
    } changes[] = {{"score", 4321, "Talvoro"}, {"name", 50, "J\x81rgen"}};
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        const RgbImage after = TitleTable(kind, std::to_string(c.score), c.name);
        EXPECT_EQ(gs.hiScore[1], c.score);
        EXPECT_EQ(gs.hiName[1], c.name);
        ASSERT_GT(after.width, 0);
        ASSERT_EQ(after.width, before.width);
        ASSERT_EQ(after.height, before.height);
        gs.graphDriver = kind.cgaTitle ? DriverCga : DriverEga;
        const int top = HighScoreLineTop(1), bottom = HighScoreLineTop(2);
        int inLine = 0, elsewhere = 0;
        for (int y = 0; y < after.height; ++y)
            for (int x = 0; x < after.width; ++x) {
                const size_t i = static_cast<size_t>(y) * after.width + x;
                if (after.pixels[i] != before.pixels[i])
                    ++(y >= top && y < bottom ? inLine : elsewhere);
            }
        EXPECT_GT(inLine, 0);
        EXPECT_EQ(elsewhere, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, FullGameTest,
                         ::testing::Values(KindCase{"Ega", "2", false}, KindCase{"Cga", "1", true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(MouseGameTest, ALevelPlayedWithTheMouseAlone)
{
    TempWorkingDir work(true);
    GameScript script(true);
    script.Key("2");
    script.Key("1");          // mouse and keyboard
    script.Key("x", 300);     // start a game
    script.Pause(500);
    int16_t board[7][7] = {};
    ReadBoardFile("Level.1", board);
    const int moves = script.PlayLevel(board);
    script.PauseForFanfare();
    script.Key("esc");        // level 2 is on: end the game
    script.Key("M", 4000);    // the score takes place 1: a name after the sound
    script.Key("enter");
    script.Key("esc", 2000);  // and leave from the title
    HeadlessPlatform platform(script.Text());
    std::string message;
    ASSERT_EQ(RunProgramInProcess(platform, &message), 0) << message << "\n" << TraceTail(platform);
    const std::string top = std::to_string(5 * moves) + "\r\n5\r\n";
    EXPECT_EQ(ReadFileText("HISCORE.DAT").substr(0, top.size()), top);
}

}  // namespace

// A set made from a seed, played with the solver's moves to the end: the
// set's own table gets the name, the shipped set's files are never made.
TEST(PuzzleSetGame, PlaysAGeneratedSetToTheWinningScreen)
{
    TempWorkingDir work(true);
    ResetSetChoice();
    const char* args[] = {"talvoro", "--puzzles", "4711"};
    PlatformOptions options;
    std::string language, error;
    ASSERT_EQ(ParseOptions(3, const_cast<char**>(args), options, language, error), OptionsResult::Run) << error;
    ASSERT_TRUE(ChooseLevelSet(error)) << error;
    GameScript script(false);
    script.Key("2");
    script.Key("2");
    script.Key("x", 300);
    script.Pause(500);
    int moves = 0;
    for (int level = 1; level <= PuzzleSetLevels; ++level) {
        int16_t board[7][7] = {};
        levelSet.makeBoard(level, board);   // made once: the game takes them from there too
        moves += script.PlayLevel(board);
        script.PauseForFanfare();
    }
    script.Key("x");
    script.Pause(300);
    for (const char* key : {"P", "enter"})
        script.Key(key);
    script.Key("esc", 2000);
    HeadlessPlatform platform(script.Text());
    std::string message;
    ASSERT_EQ(RunProgramInProcess(platform, &message), 0) << message << "\n" << TraceTail(platform);
    ResetSetChoice();
    const std::vector<std::string> table = ReadLines("sets/puzzles-4711/HISCORE.DAT");
    ASSERT_EQ(table.size(), 20u);
    EXPECT_EQ(table[0], std::to_string(5 * moves) + "\r");
    EXPECT_EQ(table[10], "P\r");
    EXPECT_FALSE(std::filesystem::exists("HISCORE.DAT"));
    EXPECT_FALSE(std::filesystem::exists("Savegame.dat"));
}
