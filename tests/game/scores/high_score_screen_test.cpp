// The high-score screen: where a score is placed, the table as drawn on
// both screen kinds, the "Your Score : " line and when it appears, and the
// EGA page plan after a game.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "game/scores/high_score_file.h"
#include "game/scores/high_score_screen.h"
#include "game/screen/graph.h"
#include "game/state/game_state.h"
#include "platform/platform.h"
#include "platform/video/display.h"
#include "scores_fixture.h"
#include "test_platform.h"

namespace fs = std::filesystem;

namespace {

// The tests place scores in the table held in gs, draw that table, and run the whole screen after
// a game with scripted keys. What is drawn is compared pixel by pixel with a page the test draws
// itself, or probed at a few points and areas. The tests that draw create a HeadlessPlatform
// first, then open the graphics and set gs.graphDriver to the same driver. The full runs also
// check the page shown, the trace of keys and page changes, and the file written.
struct PlaceCase {
    const char* what;
    std::vector<int32_t> table;
    int16_t score;
    int16_t rank;
    std::vector<int32_t> after;        // empty: the table is unchanged
    std::vector<std::string> names;    // names after placing, when placed
};

// Failure reports name the case rather than dump its bytes.
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.what; }

const std::vector<int32_t> Falling = {100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
// Rises down the table, so a low score such as 5 already takes the first place.
const std::vector<int32_t> Default = {5, 10, 15, 20, 25, 30, 35, 40, 45, 50};

class PlaceScoreTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceScoreTest, FindsThePlaceAndMakesRoom)
{
    const PlaceCase& c = GetParam();
    ResetGameState();
    for (int k = 1; k <= 10; ++k) {
        gs.hiScore[k] = c.table[k - 1];
        gs.hiName[k] = "N" + std::to_string(k);
    }
    gs.score = c.score;
    PlaceScore();
    EXPECT_EQ(gs.newRank, c.rank);
    // A case without an after list expects the table untouched, names included.
    const std::vector<int32_t>& scores = c.after.empty() ? c.table : c.after;
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(gs.hiScore[k], scores[k - 1]) << "place " << k;
        const std::string name = c.names.empty() ? "N" + std::to_string(k) : c.names[k - 1];
        EXPECT_EQ(gs.hiName[k], name) << "place " << k;
    }
}

// A score takes the first place whose score is not above it, and the entries from there move down
// one. With 90 against the falling table that is place 2: the old 90 moves to place 3, the 10
// drops out, and the new name starts empty. In the unsorted table 20 stops at the 10 in place 2,
// whatever the 50 below it. Rank 10 means no place: 15 beats the tenth score of 10, yet the table
// stays as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceScoreTest,
    ::testing::Values(
        PlaceCase{"SecondPlaceTieGoesAbove", Falling, 90, 2, {100, 90, 90, 80, 70, 60, 50, 40, 30, 20},
                  {"N1", "", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9"}},
        PlaceCase{"BestOfAll", Falling, 200, 1, {200, 100, 90, 80, 70, 60, 50, 40, 30, 20},
                  {"", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9"}},
        PlaceCase{"TieInTheMiddle", Falling, 50, 6, {100, 90, 80, 70, 60, 50, 50, 40, 30, 20},
                  {"N1", "N2", "N3", "N4", "N5", "", "N6", "N7", "N8", "N9"}},
        PlaceCase{"JustAbovePlaceTen", Falling, 20, 9, {100, 90, 80, 70, 60, 50, 40, 30, 20, 20},
                  {"N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "", "N9"}},
        PlaceCase{"BelowPlaceNine", Falling, 15, 10, {}, {}},
        PlaceCase{"EqualToPlaceTenIsNoPlace", Falling, 10, 10, {}, {}},
        PlaceCase{"BelowTheWholeTable", Falling, 5, 10, {}, {}},
        PlaceCase{"DefaultTableFiveTakesFirst", Default, 5, 1, {5, 5, 10, 15, 20, 25, 30, 35, 40, 45},
                  {"", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9"}},
        PlaceCase{"DefaultTableZeroTakesNone", Default, 0, 10, {}, {}},
        PlaceCase{"AllZerosZeroTakesFirst", std::vector<int32_t>(10, 0), 0, 1, std::vector<int32_t>(10, 0),
                  {"", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9"}},
        PlaceCase{"AllTwentyTwentyTakesFirst", std::vector<int32_t>(10, 20), 20, 1, std::vector<int32_t>(10, 20),
                  {"", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9"}},
        PlaceCase{"NegativeScoreAgainstZeros", std::vector<int32_t>(10, 0), -1, 10, {}, {}},
        PlaceCase{"UnsortedTakesTheFirstPlaceNotAbove", {30, 10, 50, 0, 0, 0, 0, 0, 0, 0}, 20, 2,
                  {30, 20, 10, 50, 0, 0, 0, 0, 0, 0}, {"N1", "", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9"}}),
    [](const ::testing::TestParamInfo<PlaceCase>& p) { return std::string(p.param.what); });

struct Layout {
    int16_t driver;
    // Place k is drawn at y = step * k + base. The EGA values 17 and 143 put place 1 at 160 and
    // place 10 at 313; the CGA values 9 and 71 put them at 80 and 161.
    int step, base, rankX, rankColour, nameX, nameColour, pointsX, pointsColour;
};

void PrintTo(const Layout& l, std::ostream* os) { *os << (l.driver == DriverEga ? "EGA" : "CGA"); }

// The table's layout, drawn by hand from its description.
void DrawExpectedTable(const Layout& l)
{
    for (int k = 1; k <= 10; ++k) {
        const int y = l.step * k + l.base;
        SetColor(l.rankColour);
        // The blank before a single digit keeps the full stops in line with that of place 10.
        OutTextXY(l.rankX, y, (k < 10 ? " " : "") + std::to_string(k) + ".");
        SetColor(l.nameColour);
        OutTextXY(l.nameX, y, gs.hiName[k]);
        std::string points = std::to_string(gs.hiScore[k]);
        // Pads on the left to five characters, so 500 gets two blanks; 123456 and -32768 have six
        // and are drawn whole.
        points.insert(0, points.size() < 5 ? 5 - points.size() : 0, ' ');
        SetColor(l.pointsColour);
        OutTextXY(l.pointsX, y, points);
    }
}

class TableDrawTest : public ::testing::TestWithParam<Layout> {};

TEST_P(TableDrawTest, PlacesNamesAndPointsStandWhereTheyBelong)
{
    const Layout& l = GetParam();
    HeadlessPlatform platform;
    OpenGraph(l.driver, 1);
    SetTextStyle(0, 0, l.driver == DriverEga ? 2 : 1);
    gs.graphDriver = l.driver;
    // The table mixes numbers wider than five characters, zero and negative ones, so both the
    // padding and the overlong case are drawn.
    SetTable({123456, 32767, 500, 50, 5, 0, -5, -32768, 7, 1});
    gs.hiName[3] = "";
    gs.hiName[4] = "M\x81ller \xFA";
    gs.gameOver = 1;   // with a score that is not below place 10: no extra line
    gs.score = 1;
    l.driver == DriverEga ? DrawHighScoresEga() : DrawHighScoresCga();
    // The page is copied before it is cleared, because the expected table is drawn on that same
    // page. Comparing the whole page also catches ink where none belongs.
    const std::vector<uint8_t> drawn = WholePage(0);
    ClearDevice();
    DrawExpectedTable(l);
    EXPECT_TRUE(drawn == WholePage(0));
}

INSTANTIATE_TEST_SUITE_P(Kinds, TableDrawTest,
                         ::testing::Values(Layout{DriverEga, 17, 143, 100, 1, 175, 4, 470, 1},
                                           Layout{DriverCga, 9, 71, 35, 3, 75, 2, 245, 3}));

struct YourScoreCase {
    const char* what;
    int16_t driver;
    std::vector<int32_t> table;
    int16_t score;
    // The extra line is expected only in rows with 1 here, and then only for a score below the
    // tenth one.
    uint8_t gameOver;
    const char* keys;          // what ends the screen
    const char* line;          // expected text, or nullptr for none
};

// Failure reports name the case rather than dump its bytes.
void PrintTo(const YourScoreCase& c, std::ostream* os) { *os << c.what; }

class YourScoreTest : public ::testing::TestWithParam<YourScoreCase> {};

TEST_P(YourScoreTest, DrawnOnlyAfterAQuitGameBelowTheTable)
{
    const YourScoreCase& c = GetParam();
    TempWorkingDir work;
    // The script holds a single key. The rows whose score gets a place use enter, which finishes
    // the name, and the others use x.
    HeadlessPlatform platform(std::string("10 key ") + c.keys + "\n");
    ClearPictures();
    OpenGraph(c.driver, 1);
    gs.graphDriver = c.driver;
    SetTextStyle(0, 0, c.driver == DriverEga ? 2 : 1);
    SetFillStyle(0, 0);
    for (int k = 1; k <= 10; ++k)
        gs.hiScore[k] = c.table[k - 1];
    gs.score = c.score;
    gs.gameOver = c.gameOver;
    HighScoreAfterGame();

    const bool ega = c.driver == DriverEga;
    // On EGA the line starts at 330, just under place 10, whose 16 pixel rows end at 329.
    const int x = ega ? 175 : 75, y = ega ? 330 : 180, cell = ega ? 16 : 8;
    // Asked for after the call, because on EGA the screen may have switched to the other page.
    const int page = TheDisplay().visualPage;
    // The line is 18 characters long, 13 for the label and 5 for the padded points, which makes
    // 288 pixels on EGA and 144 on CGA.
    const std::vector<uint8_t> drawn = Region(page, x, y, x + 18 * cell - 1, y + cell - 1);
    // The page is blanked once the region is copied, so a row without a line expects an empty
    // region.
    std::fill(TheDisplay().pages[page].begin(), TheDisplay().pages[page].end(), 0);
    if (c.line) {
        SetActivePage(page);
        SetTextStyle(0, 0, ega ? 2 : 1);
        SetColor(ega ? 14 : 1);
        OutTextXY(x, y, c.line);
    }
    EXPECT_TRUE(drawn == Region(page, x, y, x + 18 * cell - 1, y + cell - 1));
}

// The score is held against the table as it stands after placing. In the row with 0, 50 and 100,
// the score 0 takes place 1 and pushes out the 100; the tenth score is then 50, so the line
// appears although the score was placed. A score of 15 gets no place in the falling table but is
// not below its tenth, 10, so no line is drawn.
INSTANTIATE_TEST_SUITE_P(
    Cases, YourScoreTest,
    ::testing::Values(
        YourScoreCase{"EscBelowTheTable", DriverEga, Falling, 5, 1, "x", "Your Score :     5"},
        YourScoreCase{"CountdownBelowTheTable", DriverEga, Falling, 5, 0, "x", nullptr},
        YourScoreCase{"EscBelowPlaceNineNotBelowTen", DriverEga, Falling, 15, 1, "x", nullptr},
        YourScoreCase{"EscEqualToPlaceTen", DriverCga, Falling, 10, 1, "x", nullptr},
        YourScoreCase{"EscZeroOnTheDefaultTable", DriverCga, Default, 0, 1, "x", "Your Score :     0"},
        YourScoreCase{"EscNegativeOnCga", DriverCga, Falling, -35, 1, "x", "Your Score :   -35"},
        YourScoreCase{"WonOrCountdownZero", DriverCga, Default, 0, 0, "x", nullptr},
        YourScoreCase{"PlacedYetBelowTheNewTenth", DriverEga, {0, 50, 50, 50, 50, 50, 50, 50, 50, 100}, 0, 1,
                      "enter", "Your Score :     0"},
        YourScoreCase{"PlacedScore", DriverEga, Falling, 90, 1, "enter", nullptr}),
    [](const ::testing::TestParamInfo<YourScoreCase>& p) { return std::string(p.param.what); });

class AfterGamePagesTest : public ::testing::TestWithParam<uint8_t> {};

TEST_P(AfterGamePagesTest, EgaDrawsOnTheHiddenPageAndShowsIt)
{
    const uint8_t shown = GetParam();
    const int hidden = 1 - shown;
    TempWorkingDir work;
    HeadlessPlatform platform("500 key x\n600 key y\n");
    OpenGraph(DriverEga, 1);
    gs.graphDriver = DriverEga;
    SetTextStyle(0, 0, 2);
    // Both pages are set to the shown one, so the screen has to turn to the hidden page by itself.
    SetVisualPage(shown);
    SetActivePage(shown);
    gs.visiblePage = shown;
    for (auto& page : TheDisplay().pages)
        std::fill(page.begin(), page.end(), 7);  // the end screen, on both pages
    // Each picture is filled with one colour, so a single pixel tells which of them was drawn
    // there.
    FillPicture(logoPic, 60, 20, 2);
    FillPicture(hiscorePic, 60, 20, 6);
    SetFallingTable();
    // 5 is below the whole falling table, so no name is asked for and the first key ends the
    // screen.
    gs.score = 5;
    HighScoreAfterGame();
    ClearPictures();

    EXPECT_EQ(TheDisplay().visualPage, hidden);
    EXPECT_EQ(TheDisplay().activePage, hidden);
    // The field now differs from the page on display, so code that runs before the title must not
    // take it for the current one.
    EXPECT_EQ(gs.visiblePage, shown);  // left for the title to set
    EXPECT_TRUE(WholePage(shown) == std::vector<uint8_t>(640 * 350, 7)) << "the end screen was drawn over";
    EXPECT_EQ(Region(hidden, 0, 0, 0, 0)[0], 2) << "logo";
    EXPECT_EQ(Region(hidden, 186, 91, 186, 91)[0], 6) << "heading";
    // This area lies above the table and to the right of both pictures, so ink here would be the 7
    // that filled the page before.
    EXPECT_EQ(InkIn(hidden, 300, 0, 639, 150), 0) << "the hidden page was not cleared";
    EXPECT_GT(InkIn(hidden, 100, 160, 639, 175), 0) << "place 1 is missing";
    // One key is read; the table replaces the end screen in one step.
    const auto trace = platform.Trace();
    std::vector<std::string> expected = {"0 show " + std::to_string(hidden), "500 key 120"};
    // Showing page 1 in the set-up above leaves a line in the trace, while page 0 is shown already
    // and leaves none.
    if (shown == 1)
        expected.insert(expected.begin(), "0 show 1");
    // Page changes are gathered first and keys after them, in the same grouping as the expected
    // list. The key y at 600 must not appear, and 120 is the code of x.
    std::vector<std::string> got = TraceLinesWithWord(trace, "show");
    for (const std::string& key : TraceLinesWithWord(trace, "key"))
        got.push_back(key);
    EXPECT_EQ(got, expected);
    EXPECT_FALSE(fs::exists("HISCORE.DAT")) << "a score without a place writes nothing";
}

INSTANTIATE_TEST_SUITE_P(VisiblePage, AfterGamePagesTest, ::testing::Values(0, 1));

TEST(HighScoreAfterGameTest, CgaClearsTheScreenThenNamesAndWritesAPlacedScore)
{
    TempWorkingDir work;
    HeadlessPlatform platform(KeyScript({"B", "o", "b", "enter"}));
    OpenGraph(DriverCga, 1);
    gs.graphDriver = DriverCga;
    SetTextStyle(0, 0, 1);
    std::fill(TheDisplay().pages[0].begin(), TheDisplay().pages[0].end(), 2);
    FillPicture(hiscorePic, 30, 10, 1);
    SetFallingTable();
    // Ties with place 2 and so goes above it, which leads into name entry, where the script types
    // Bob.
    gs.score = 90;
    HighScoreAfterGame();
    ClearPictures();
    EXPECT_EQ(gs.newRank, 2);
    EXPECT_EQ(gs.hiName[2], "Bob");
    EXPECT_EQ(Region(0, 0, 0, 0, 0)[0], 1) << "heading";
    // The area lies to the right of the 30-pixel heading and above place 1 at y 80, so only
    // leftovers of the old screen could leave ink in it.
    EXPECT_EQ(InkIn(0, 40, 0, 319, 79), 0) << "the screen was not cleared";
    // The lines keep their carriage return, which shows the line ends written. The old tenth
    // entry, 10 and N10, is gone from both halves.
    EXPECT_EQ(ReadLines("HISCORE.DAT"),
              (std::vector<std::string>{"100\r", "90\r", "90\r", "80\r", "70\r", "60\r", "50\r", "40\r", "30\r",
                                        "20\r", "N1\r", "Bob\r", "N2\r", "N3\r", "N4\r", "N5\r", "N6\r", "N7\r",
                                        "N8\r", "N9\r"}));
}

}  // namespace
