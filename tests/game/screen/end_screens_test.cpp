// The end-of-game screens: picture over the board, the sound and its keys,
// then the high-score screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>

#include "game/scores/high_score_screen.h"
#include "game/screen/end_screens.h"
#include "game/screen/graph.h"
#include "game/state/game_state.h"
#include "platform/platform.h"
#include "platform/video/display.h"
#include "png_read.h"
#include "scores_fixture.h"
#include "test_platform.h"

namespace {

int TimeOf(const std::string& line) { return std::stoi(line.substr(0, line.find(' '))); }

// A game's end on the shown page 0, over a play screen of colour 7; the
// score takes no place, so the table waits for a key.
class EndScreenTest : public ::testing::Test {
protected:
    void Start(const std::string& script, int16_t driver = DriverEga)
    {
        platform_.emplace(script);
        ClearPictures();
        OpenGameScreen(driver);
        SetFillStyle(0, 0);
        std::fill(TheDisplay().pages[0].begin(), TheDisplay().pages[0].end(), 7);
        FillPicture(gameOverPic, 40, 20, 6);
        FillPicture(gameWonPic, 40, 20, 5);
        SetFallingTable();
        gs.score = 5;
        gs.gameOver = 1;
        gs.command = 's';
    }
    void TearDown() override { ClearPictures(); }
    std::vector<std::string> Trace() const { return platform_->Trace(); }
    std::vector<std::string> Lines(const std::string& word) const { return TraceLinesWithWord(Trace(), word); }

    TempWorkingDir work_;
    std::optional<HeadlessPlatform> platform_;
};

TEST_F(EndScreenTest, GameOverWithoutAKeyShowsTheTableWhenTheSoundEnds)
{
    Start("5000 key x\n");
    GameOverScreen();
    HighScoreAfterGame();
    EXPECT_EQ(gs.command, NoCommand);
    const auto trace = Trace();
    EXPECT_EQ(Lines("tone").front(), "0 tone 130");
    EXPECT_EQ(Lines("show"), std::vector<std::string>{"2830 show 1"});
    EXPECT_EQ(Lines("key"), std::vector<std::string>{"5000 key 120"});
    const auto lastTone = std::find_if(trace.rbegin(), trace.rend(),
                                       [](const std::string& l) { return l.find(" silent") != std::string::npos; });
    EXPECT_EQ(*lastTone, "2830 silent");
    // The picture over the erased place of row 3, the rest untouched.
    EXPECT_EQ(Region(0, 290, 118, 329, 137), std::vector<uint8_t>(40 * 20, 6));
    EXPECT_EQ(InkIn(0, 330, 118, 429, 175), 0);
    EXPECT_EQ(InkIn(0, 290, 138, 329, 175), 0);
    for (const auto& [x, y] : {std::pair{289, 118}, {430, 118}, {290, 117}, {290, 176}})
        EXPECT_EQ(Region(0, x, y, x, y)[0], 7) << x << "," << y;
}

std::vector<std::string> TonesOf(const std::vector<std::string>& tones, int hz)
{
    std::vector<std::string> lines;
    for (const std::string& line : tones)
        if (line.ends_with(" tone " + std::to_string(hz)))
            lines.push_back(line);
    return lines;
}

// The keys around a lost or won game's sound: the picture over the board,
// which keys are read when, when the table comes, and that no note starts
// once it is on show.
struct EndKeysCase {
    const char* what;
    const char* script;
    bool won;
    std::vector<std::string> keys;
    std::vector<std::string> shows;
    uint8_t lastKey;
    std::vector<std::string> fanfareC;   // the won fanfare's 261 Hz notes
};

void PrintTo(const EndKeysCase& c, std::ostream* os) { *os << c.what; }

class EndKeysTest : public EndScreenTest, public ::testing::WithParamInterface<EndKeysCase> {};

TEST_P(EndKeysTest, ReadsTheKeysAndShowsTheTable)
{
    const EndKeysCase& c = GetParam();
    Start(c.script);
    if (c.won) {
        gs.gameOver = 0;
        GameWonScreen();
    } else {
        GameOverScreen();
    }
    HighScoreAfterGame();
    EXPECT_EQ(gs.command, NoCommand);
    EXPECT_EQ(Region(0, 290, 118, 329, 137), std::vector<uint8_t>(40 * 20, c.won ? 5 : 6)) << "the picture";
    EXPECT_EQ(Lines("key"), c.keys);
    EXPECT_EQ(gs.lastKey, c.lastKey);
    ASSERT_EQ(Lines("show"), c.shows);
    const int shown = TimeOf(c.shows.front());
    for (const std::string& tone : Lines("tone"))
        EXPECT_LT(TimeOf(tone), shown) << tone;
    EXPECT_EQ(TonesOf(Lines("tone"), 261), c.fanfareC);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EndKeysTest,
    ::testing::Values(
        // A key cuts the game-over sound and is taken; the table waits for
        // one of its own.
        EndKeysCase{"AKeyDuringTheGameOverSoundCutsItAndIsTaken", "500 key x\n3000 key y\n", false,
                    {"500 key 120", "3000 key 121"}, {"500 show 1"}, 'y', {}},
        EndKeysCase{"AKeyAlreadyWaitingSilencesTheSound", "0 key x\n100 key y\n", false,
                    {"0 key 120", "100 key 121"}, {"0 show 1"}, 'y', {}},
        EndKeysCase{"AnExtendedKeysSecondCodeEndsTheTableWait", "500 key up\n", false,
                    {"500 key 0", "500 key 72"}, {"500 show 1"}, 72, {}},
        EndKeysCase{"WonGamePlaysTheFanfareAndWaitsForAKey", "5000 key x\n6000 key y\n", true,
                    {"5000 key 120", "6000 key 121"}, {"5000 show 1"}, 'y', {"2420 tone 261", "2640 tone 261"}},
        // Both notes sound; without the click and the pause between them
        // the fanfare ends 130 ms early, and the key is taken at once.
        EndKeysCase{"AKeyDuringTheFanfareEndsTheWaitAtItsEnd", "1000 key x\n6000 key y\n", true,
                    {"3020 key 120", "6000 key 121"}, {"3020 show 1"}, 'y', {"2420 tone 261", "2520 tone 261"}}),
    [](const ::testing::TestParamInfo<EndKeysCase>& p) { return std::string(p.param.what); });

TEST_F(EndScreenTest, CgaPutsThePictureOverRowThree)
{
    // The table clears the CGA screen afterwards: look during the sound.
    Start("100 snap over\n5000 key x\n", DriverCga);
    FillPicture(gameOverPic, 20, 10, 2);
    std::fill(TheDisplay().pages[0].begin(), TheDisplay().pages[0].end(), 3);
    GameOverScreen();
    HighScoreAfterGame();
    RgbImage over;
    ASSERT_TRUE(ReadPng((platform_->Dir() / "over.png").string(), over));
    ASSERT_EQ(over.width, 320);
    const auto at = [&](int x, int y) { return over.pixels[static_cast<size_t>(y * over.width + x)]; };
    EXPECT_EQ(at(145, 67), CgaPalette[2]);
    EXPECT_EQ(at(164, 76), CgaPalette[2]);
    EXPECT_EQ(at(165, 67), CgaPalette[0]);
    EXPECT_EQ(at(208, 98), CgaPalette[0]);
    EXPECT_EQ(at(144, 67), CgaPalette[3]);
    EXPECT_EQ(at(209, 98), CgaPalette[3]);
    EXPECT_EQ(at(145, 99), CgaPalette[3]);
    EXPECT_EQ(at(145, 66), CgaPalette[3]);
}

}  // namespace
