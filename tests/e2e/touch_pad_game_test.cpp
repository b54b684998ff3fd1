// Level 1 played by taps on the board alone (the title and the CGA table
// passed by a key, or by a tap anywhere, as on a phone), and the whole way
// from the start-up dialog through level 1 to the name in the table with a
// controller's buttons alone: both end as keys the game reads.
#include <gtest/gtest.h>

#include "game/play/level_file.h"
#include "game_script.h"
#include "test_platform.h"

namespace {

struct TapCase {
    const char* name;
    const char* screenKey;
    bool ega;
};

class TapGameTest : public ::testing::TestWithParam<TapCase> {};

// The title (and CGA's table after it) passed by a key or by a tap, then
// level 1 by taps; the level's points in the table.
void PlayLevel1ByTaps(const TapCase& kind, bool titleByTap)
{
    TempWorkingDir work(true);
    GameScript script(ScriptInput::Taps, kind.ega);
    script.Key(kind.screenKey);
    script.Key("2");
    for (int screen = kind.ega ? 1 : 2; screen > 0; --screen) {   // CGA's high-score screen as well
        if (titleByTap)
            script.Tap(3, 3, 300);
        else
            script.Key("x", 300);
    }
    script.Pause(500);
    script.Tap(1, 1, 0);        // off the board's walk: nothing
    int16_t board[7][7] = {};
    ReadBoardFile("Level.1", board);
    const int moves = script.PlayLevel(board);
    script.PauseForFanfare();
    script.Key("esc");          // level 2 is on: end the game
    script.Key("M", 4000);
    script.Key("enter");
    script.Key("esc", 2000);
    HeadlessPlatform platform(script.Text());
    std::string message;
    ASSERT_EQ(RunProgramInProcess(platform, &message), 0) << message;
    const std::string top = std::to_string(5 * moves) + "\r\n";
    EXPECT_EQ(ReadFileText("HISCORE.DAT").substr(0, top.size()), top);
}

TEST_P(TapGameTest, Level1ClearedByTapsAlone) { PlayLevel1ByTaps(GetParam(), false); }

TEST_P(TapGameTest, ATapAnywhereStartsTheGameFromTheTitle) { PlayLevel1ByTaps(GetParam(), true); }

INSTANTIATE_TEST_SUITE_P(Kinds, TapGameTest,
                         ::testing::Values(TapCase{"Ega", "2", true}, TapCase{"Cga", "1", false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(PadGameTest, DialogLevel1AndNameWithAControllerAlone)
{
    TempWorkingDir work(true);
    GameScript script(ScriptInput::Pad, true);
    script.Pad("r");            // 2: EGA
    script.Pad("r");            // 2: keyboard only
    script.Pad("a", 300);       // starts a game from the title
    script.Pause(500);
    int16_t board[7][7] = {};
    ReadBoardFile("Level.1", board);
    const int moves = script.PlayLevel(board);
    script.PauseForFanfare();
    script.Pad("start");        // Esc: level 2 is on, end the game
    script.Pause(4000);         // the table's sound, then the name
    for (const char* button : {"up", "up", "up", "right", "down", "down", "left", "up", "x", "up", "a"})
        script.Pad(button);
    script.Pad("start", 2000);  // and leave from the title
    HeadlessPlatform platform(script.Text());
    std::string message;
    ASSERT_EQ(RunProgramInProcess(platform, &message), 0) << message;
    // up x3: C; right keeps it; down x2: 9 then 8; left takes it back;
    // up: A; x: a space; up: A.
    const std::string table = ReadFileText("HISCORE.DAT");
    EXPECT_EQ(table.substr(0, table.find('\r')), std::to_string(5 * moves));
    EXPECT_NE(table.find("\r\nCA A\r\n"), std::string::npos) << table;
}

}  // namespace
