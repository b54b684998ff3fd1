// Whole practice games, headless: every shipped level won, or a made set
// left with Esc after two levels, with s, l and the practice keys pressed
// on the way. The table, the saved game and the set's table stay exactly
// as they were: practice ranks nothing and saves nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/play/level_file.h"
#include "game/state/game_state.h"
#include "game/state/level_set.h"
#include "game_script.h"
#include "shell/options.h"
#include "shell/set_choice.h"
#include "test_platform.h"

namespace {

struct PracticeCase {
    const char* name;
    const char* seed;   // nullptr: the shipped set
    int levels;         // levels played before Esc; 0: all, to the won picture
};

class PracticeGameTest : public ::testing::TestWithParam<PracticeCase> {
protected:
    void TearDown() override
    {
        ResetSetChoice();
        gs.practice = 0;
    }
};

// A table any score would enter: ten places of 0 points.
std::string LowTable()
{
    std::string text;
    for (int k = 1; k <= 10; ++k)
        text += "0\r\n";
    for (int k = 1; k <= 10; ++k)
        text += "Talvoro\r\n";
    return text;
}

TEST_P(PracticeGameTest, LeavesTheTablesAndTheSavedGameAsTheyWere)
{
    const PracticeCase& c = GetParam();
    TempWorkingDir work(true);
    std::vector<const char*> args = {"talvoro", "--practice"};
    if (c.seed) {
        args.push_back("--puzzles");
        args.push_back(c.seed);
    }
    PlatformOptions options;
    std::string language, error;
    ASSERT_EQ(ParseOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()), options, language, error),
              OptionsResult::Run)
        << error;
    ASSERT_TRUE(ChooseLevelSet(error)) << error;
    ASSERT_EQ(gs.practice, 1);   // the option's work
    const std::vector<std::string> files = {"HISCORE.DAT", "Savegame.dat", SetFilePath("HISCORE.DAT"),
                                            SetFilePath("Savegame.dat")};
    for (const std::string& file : files)
        WriteFileText(file, file == "Savegame.dat" || file == SetFilePath("Savegame.dat") ? "saved\r\n" : LowTable());

    GameScript script(false);
    script.Key("2");
    script.Key("2");
    script.Key("x", 300);
    script.Pause(500);
    for (const char* key : {"s", "l", "u", "r", "backspace", "n"})
        script.Key(key, 300);
    const int levels = c.levels ? c.levels : levelSet.count;
    for (int level = 1; level <= levels; ++level) {
        int16_t board[7][7] = {};
        if (levelSet.makeBoard)
            levelSet.makeBoard(level, board);
        else
            ReadBoardFile("Level." + std::to_string(level), board);
        script.PlayLevel(board);
        script.PauseForFanfare();
    }
    if (c.levels)
        script.Key("esc", 300);      // the game ends, its points would enter the table
    script.Key("x", 1500);           // the end picture, or the table after it
    for (int k = 0; k < 3; ++k)
        script.Key("esc", 2000);     // the table, then the title: the run ends

    HeadlessPlatform platform(script.Text());
    gs.practice = 1;   // as --practice left it: the platform starts from a fresh state
    std::string message;
    // Esc on the title ends the run.
    ASSERT_EQ(RunProgramInProcess(platform, &message), 0) << message;
    for (const std::string& file : files) {
        const bool saved = file == "Savegame.dat" || file == SetFilePath("Savegame.dat");
        EXPECT_EQ(ReadFileText(file), saved ? "saved\r\n" : LowTable()) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, PracticeGameTest,
                         ::testing::Values(PracticeCase{"ShippedSetWon", nullptr, 0},
                                           PracticeCase{"MadeSetLeft", "4711", 2}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
