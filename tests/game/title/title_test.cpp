// The title sequence on both screen kinds: pages and tunes until a key,
// Esc to quit, the CGA table after the first key, keys that were waiting.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "game/screen/graph.h"
#include "game/state/game_state.h"
#include "game/title/title_sequence.h"
#include "platform/input/key_codes.h"
#include "platform/platform.h"
#include "platform/video/display.h"
#include "png_read.h"
#include "scores_fixture.h"
#include "test_platform.h"

namespace {

// A trace line begins with its time and a space, so "14710 show 1" gives 14710; stoi throws on a
// line without a leading number.
int TimeOf(const std::string& line) { return std::stoi(line.substr(0, line.find(' '))); }

// Each test calls Start itself instead of relying on SetUp, because the script and the screen kind
// differ from test to test.
class TitleTest : public ::testing::Test {
protected:
    // The state the main loop leaves before the title, with stand-in
    // pictures of distinct colours.
    void Start(const std::string& script, int16_t driver)
    {
        platform_.emplace(script);
        ClearPictures();
        OpenGameScreen(driver);
        SetFillStyle(0, 0);
        if (driver == DriverEga) {
            // The last argument is the colour that the tests look for later: on EGA 2 means the
            // logo, 3 and 5 the two title bands, 6 the table's heading.
            FillPicture(logoPic, 60, 20, 2);
            FillPicture(titlePic1, 60, 20, 3);
            FillPicture(titlePic2, 60, 20, 5);
            FillPicture(hiscorePic, 60, 20, 6);
        } else {
            // CGA has one full title picture in colour 2. The heading is made narrower, 30 against
            // 60 pixels, so that a leftover title would show to its right.
            FillPicture(titlePicFull, 60, 20, 2);
            FillPicture(hiscorePic, 30, 10, 1);
        }
        SetFallingTable();
    }
    void TearDown() override { ClearPictures(); }
    std::vector<std::string> Lines(const std::string& word) const { return TraceLinesWithWord(platform_->Trace(), word); }
    uint8_t At(int page, int x, int y) const { return Region(page, x, y, x, y)[0]; }

    // Declared before the platform, so the directory is made first and outlives it when the test
    // ends.
    TempWorkingDir work_;
    std::optional<HeadlessPlatform> platform_;
};

struct EgaKeyCase {
    const char* what;
    int time;               // when the key is pressed
    const char* key;
    uint8_t visiblePage;    // the page on show afterwards
    std::vector<std::string> shows;
};

// Failure reports name the case rather than dump its bytes.
void PrintTo(const EgaKeyCase& c, std::ostream* os) { *os << c.what; }

// Both pages come on show at time 0, before the tunes, so every EGA trace begins with these two
// lines.
const std::vector<std::string> FirstShows = {"0 show 1", "0 show 0"};

std::vector<std::string> Shows(std::vector<std::string> more)
{
    more.insert(more.begin(), FirstShows.begin(), FirstShows.end());
    return more;
}

class EgaTitleKeyTest : public TitleTest, public ::testing::WithParamInterface<EgaKeyCase> {};

TEST_P(EgaTitleKeyTest, StopsAtTheNextNoteAndKeepsThePageOnShow)
{
    const EgaKeyCase& c = GetParam();
    Start(std::to_string(c.time) + " key " + c.key + "\n", DriverEga);
    TitleSequence();
    // The script names Esc by a word but other keys by their letter, so "x" is expected as its
    // character code 120.
    const uint8_t code = std::string(c.key) == "esc" ? 27 : static_cast<uint8_t>(c.key[0]);
    EXPECT_EQ(gs.lastKey, code);
    EXPECT_EQ(gs.quitRequested, code == KeyEsc ? 1 : 0);
    EXPECT_EQ(gs.visiblePage, c.visiblePage);
    EXPECT_EQ(TheDisplay().visualPage, c.visiblePage);
    EXPECT_EQ(TheDisplay().activePage, 1);
    EXPECT_EQ(Lines("show"), c.shows);
    // No note starts after the key; it is read within one note.
    const auto keys = Lines("key");
    ASSERT_EQ(keys.size(), 1u);
    // The key is looked for between notes, not during one, so a key pressed at 1000 may be read as
    // late as 1880.
    EXPECT_GE(TimeOf(keys[0]), c.time);
    EXPECT_LE(TimeOf(keys[0]), c.time + 880);
    for (const std::string& tone : Lines("tone"))
        EXPECT_LT(TimeOf(tone), c.time) << tone;
    // Page 1 is cleared whatever the key; page 0 keeps the title.
    EXPECT_EQ(InkIn(1, 0, 0, 639, 349), 0);
    // Rows 0, 79 and 175 of page 0 hold the logo and the two title bands, even in the cases that
    // end with page 1 on show.
    EXPECT_EQ(At(0, 0, 0), 2);
    EXPECT_EQ(At(0, 0, 79), 3);
    EXPECT_EQ(At(0, 0, 175), 5);
}

// The page on show follows from the flips at 14710, 27470, 40230 and 47270: a key at 20000 falls
// between the first two and leaves page 1, one at 30000 leaves page 0. The names become test
// names, so they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, EgaTitleKeyTest,
    ::testing::Values(EgaKeyCase{"EscDuringTheSweep", 1000, "esc", 0, FirstShows},
                      EgaKeyCase{"EscDuringTheFirstTuneA", 5000, "esc", 0, FirstShows},
                      EgaKeyCase{"EscDuringTheSecondTuneA", 10000, "esc", 0, FirstShows},
                      EgaKeyCase{"EscDuringTuneCOverTheTable", 20000, "esc", 1, Shows({"14710 show 1"})},
                      EgaKeyCase{"EscDuringTheThirdTuneA", 30000, "esc", 0, Shows({"14710 show 1", "27470 show 0"})},
                      EgaKeyCase{"KeyDuringTheFourthTuneA", 35000, "x", 0, Shows({"14710 show 1", "27470 show 0"})},
                      EgaKeyCase{"KeyDuringTuneBOverTheTable", 45000, "x", 1,
                                 Shows({"14710 show 1", "27470 show 0", "40230 show 1"})},
                      EgaKeyCase{"EscInTheSecondPass", 50000, "esc", 0,
                                 Shows({"14710 show 1", "27470 show 0", "40230 show 1", "47270 show 0"})}),
    [](const ::testing::TestParamInfo<EgaKeyCase>& p) { return std::string(p.param.what); });

TEST_F(TitleTest, EgaTableWaitsOnPageOneUntilItsTurn)
{
    // The picture is taken at 20000, while page 1 is on show; the key at 21000 is there to end the
    // sequence.
    Start("20000 snap table\n21000 key x\n", DriverEga);
    TitleSequence();
    RgbImage shot;
    ASSERT_TRUE(ReadPng((platform_->Dir() / "table.png").string(), shot));
    const auto at = [&](int x, int y) { return shot.pixels[static_cast<size_t>(y * shot.width + x)]; };
    EXPECT_EQ(at(0, 0), EgaPalette[2]);      // logo
    EXPECT_EQ(at(186, 91), EgaPalette[6]);   // the table's heading
    EXPECT_EQ(at(0, 79), EgaPalette[0]);     // no title band here
    // One blue pixel in this block is enough, so the test doesn't depend on the shape of the
    // letters.
    int blue = 0;
    for (int x = 100; x < 160; ++x)
        for (int y = 160; y < 176; ++y)
            blue += at(x, y) == EgaPalette[1];
    EXPECT_GT(blue, 0) << "place 1 is not drawn";
}

TEST_F(TitleTest, EgaKeyAlreadyWaitingDrawsBothPagesSilently)
{
    Start("0 key x\n", DriverEga);
    TitleSequence();
    EXPECT_TRUE(Lines("tone").empty());
    EXPECT_EQ(Lines("show"), FirstShows);
    EXPECT_EQ(Lines("key"), std::vector<std::string>{"0 key 120"});
    EXPECT_EQ(gs.visiblePage, 0);
    EXPECT_EQ(At(0, 0, 79), 3);
}

TEST_F(TitleTest, EgaLeavesTheSecondCodeOfAnArrowForTheGame)
{
    // An arrow key arrives as two codes, 0 and then KeyUp. The sequence takes just the 0, which
    // isn't Esc, and the other stays waiting.
    Start("3000 key up\n", DriverEga);
    TitleSequence();
    EXPECT_EQ(gs.lastKey, 0);
    EXPECT_EQ(gs.quitRequested, 0);
    EXPECT_TRUE(KeyPressed());
    EXPECT_EQ(ReadKey(), KeyUp);
}

// The CGA flow reads the table afresh from this file before showing it.
void WriteTableFile()
{
    // Ten scores come first, then the names. Only one name is given, so the test can see that a
    // missing one is read as empty.
    WriteFileText("HISCORE.DAT", "70\r\n60\r\n50\r\n40\r\n30\r\n20\r\n10\r\n9\r\n8\r\n7\r\nFile\r\n");
}

TEST_F(TitleTest, CgaFirstKeyShowsTheTableFromTheFileAndASecondKeyIsNeeded)
{
    Start("3000 key x\n3500 snap table\n5000 key y\n", DriverCga);
    WriteTableFile();
    TitleSequence();
    EXPECT_EQ(gs.quitRequested, 0);
    EXPECT_EQ(gs.lastKey, 'y');
    EXPECT_EQ(gs.hiScore[1], 70);
    EXPECT_EQ(gs.hiName[1], "File");
    EXPECT_EQ(gs.hiName[2], "");
    const auto keys = Lines("key");
    ASSERT_EQ(keys.size(), 2u);
    // Nothing plays while the table is up, so the second key is read at the very time it is
    // pressed; the first has no such exact time.
    EXPECT_EQ(keys[1], "5000 key 121");
    EXPECT_TRUE(Lines("show").empty());
    // The table stays on the screen: heading picture, no title picture.
    EXPECT_EQ(At(0, 0, 0), 1);
    // The title picture would cover x = 40, the heading ends before it, so a 0 here shows that the
    // screen was cleared in between.
    EXPECT_EQ(At(0, 40, 5), 0);
    EXPECT_GT(InkIn(0, 35, 80, 60, 87), 0);
    RgbImage shot;
    ASSERT_TRUE(ReadPng((platform_->Dir() / "table.png").string(), shot));
    EXPECT_EQ(shot.pixels[0], CgaPalette[1]);
}

TEST_F(TitleTest, CgaEscAsTheSecondKeyQuits)
{
    Start("3000 key x\n5000 key esc\n", DriverCga);
    TitleSequence();
    EXPECT_EQ(gs.quitRequested, 1);
    EXPECT_EQ(gs.lastKey, KeyEsc);
}

TEST_F(TitleTest, CgaEscFirstEndsWithoutTheTable)
{
    Start("3000 key esc\n", DriverCga);
    // The file holds 70 as its top score, so the 100 expected below proves that it was left
    // unread.
    WriteTableFile();
    TitleSequence();
    EXPECT_EQ(gs.quitRequested, 1);
    EXPECT_EQ(gs.hiScore[1], 100) << "the file must not be read";
    EXPECT_EQ(At(0, 0, 0), 2) << "the title stays";
    EXPECT_EQ(Lines("key").size(), 1u);
    for (const std::string& tone : Lines("tone"))
        EXPECT_LT(TimeOf(tone), 3000) << tone;
}

TEST_F(TitleTest, CgaArrowKeyShowsTheTableAndItsSecondCodeEndsIt)
{
    // One press is enough here: its 0 brings up the table, and the 72 already waiting counts as
    // the second key at the same moment.
    Start("3000 key up\n", DriverCga);
    TitleSequence();
    const auto keys = Lines("key");
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_TRUE(keys[0].ends_with(" key 0"));
    EXPECT_TRUE(keys[1].ends_with(" key 72"));
    EXPECT_EQ(TimeOf(keys[0]), TimeOf(keys[1]));
    EXPECT_EQ(gs.lastKey, KeyUp);
    EXPECT_EQ(gs.quitRequested, 0);
}

TEST_F(TitleTest, CgaKeyAlreadyWaitingIsSilentAndStillDrawsTheTitle)
{
    // The picture is due at time 0, before the second key at 100, and must already show the title
    // although no note was played.
    Start("0 key x\n0 snap title\n100 key y\n", DriverCga);
    TitleSequence();
    EXPECT_TRUE(Lines("tone").empty());
    EXPECT_EQ(Lines("key"), (std::vector<std::string>{"0 key 120", "100 key 121"}));
    RgbImage shot;
    ASSERT_TRUE(ReadPng((platform_->Dir() / "title.png").string(), shot));
    EXPECT_EQ(shot.pixels[0], CgaPalette[2]);
}

TEST_F(TitleTest, OtherScreenKindsDoNothing)
{
    Start("0 key x\n", DriverEga);
    // Changed only after the EGA screen is open, so that the sequence alone sees the other kind;
    // the key must still be waiting afterwards.
    gs.graphDriver = 2;
    TitleSequence();
    EXPECT_TRUE(KeyPressed());
    EXPECT_TRUE(Lines("show").empty());
    EXPECT_TRUE(Lines("tone").empty());
}

}  // namespace
