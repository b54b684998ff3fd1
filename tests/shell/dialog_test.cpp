// The start-up dialog, run headless through the whole program.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/state/game_state.h"
#include "platform/video/display.h"
#include "png_read.h"
#include "test_platform.h"

namespace {

// The dialog as it must stand on the text screen: row (1-based) and text.
const std::vector<std::pair<int, std::string>> DialogRows = {
    {1, "               TALVORO "},
    {3, " Bitte w\x84hlen Sie ihre Konfiguration:"},
    {5, " (1) CGA-Grafikkarte ( 320 x 200,  4 Farben )"},
    {6, " (2) EGA-Grafikkarte ( 640 x 350, 16 Farben )"},
    {8, " (1) Microsoft kompatible Maus und Tastatur "},
    {9, " (2) nur Tastatur "},
};

// Renders what the text screen must show with `rows` on it.
RgbImage ExpectedScreen(size_t rows)
{
    // Shape 0x2607 has bit 0x2000 set, which hides the cursor, as it must be while the dialog
    // stands.
    Display d;
    d.text.fill(' ');
    d.cursorShape = 0x2607;
    for (size_t i = 0; i < rows; ++i) {
        const auto& [row, text] = DialogRows[i];
        // Text cells lie row after row, so row 3 starts at 2 * TextCols; cells the text does not
        // reach stay blank.
        std::copy(text.begin(), text.end(), d.text.begin() + (row - 1) * TextCols);
    }
    RgbImage image;
    RenderShown(d, image);
    return image;
}

// The trace's key and mode lines: what the dialog did.
std::vector<std::string> KeysAndModes(std::vector<std::string> trace)
{
    trace.erase(std::remove_if(trace.begin(), trace.end(),
                               [](const std::string& l) {
                                   return l.find(" key ") == std::string::npos &&
                                          l.find(" mode ") == std::string::npos;
                               }),
                trace.end());
    return trace;
}

struct DialogRun {
    int code = -1;
    std::vector<std::string> trace;
};

// The directory is declared before the platform and so outlives it. The platform is gone on
// return, so the trace is handed out in the result, while gs and TheDisplay() keep what the run
// left for the tests to read.
DialogRun RunDialog(const std::string& script)
{
    TempWorkingDir work(true);
    HeadlessPlatform platform(script);
    DialogRun run;
    run.code = RunProgramInProcess(platform);
    run.trace = platform.Trace();
    return run;
}

TEST(DialogTest, SnapshotsShowTheLinesAtTheirRows)
{
    TempWorkingDir work(true);
    // The snapshots lie on either side of the first answer: at 5 the heading, the question and the
    // two graphics lines stand (4 rows), at 15 the two mouse lines have joined them (6). The close
    // at 20 comes while the second question is open and still gives code 0.
    HeadlessPlatform platform("5 snap first\n10 key 2\n15 snap second\n20 close\n");
    EXPECT_EQ(RunProgramInProcess(platform), 0);
    RgbImage first, second;
    ASSERT_TRUE(ReadPng((platform.Dir() / "first.png").string(), first));
    ASSERT_TRUE(ReadPng((platform.Dir() / "second.png").string(), second));
    EXPECT_EQ(first.width, 640);
    EXPECT_EQ(first.height, 400);
    EXPECT_TRUE(first.pixels == ExpectedScreen(4).pixels) << "before the first answer";
    EXPECT_TRUE(second.pixels == ExpectedScreen(6).pixels) << "after the first answer";
}

struct AnswerCase {
    const char* keys;
    const char* mode;
    int16_t driver;
};

class DialogAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(DialogAnswerTest, OpensTheChosenScreen)
{
    const AnswerCase& c = GetParam();
    std::string script;
    // Keys go 10 apart and an Esc follows the last: "22" gives "10 key 2", "20 key 2", "30 key
    // esc". That Esc ends the program once both answers are in.
    int t = 10;
    for (const char* k = c.keys; *k; ++k, t += 10)
        script += std::to_string(t) + " key " + *k + "\n";
    script += std::to_string(t) + " key esc\n";
    const DialogRun run = RunDialog(script);
    EXPECT_EQ(run.code, 0);
    // The first mode line is the dialog's choice; going back to text at the end may log another.
    const auto mode = std::find_if(run.trace.begin(), run.trace.end(),
                                   [](const std::string& l) { return l.find(" mode ") != std::string::npos; });
    ASSERT_NE(mode, run.trace.end());
    EXPECT_EQ(mode->substr(mode->find(' ') + 1), std::string("mode ") + c.mode);
    EXPECT_EQ(gs.graphDriver, c.driver);
    EXPECT_EQ(gs.graphMode, 1);
}

// The first valid key picks the screen and the second the mouse, so "21" still opens EGA. In the
// last case x, 3 and A are passed over before the first 2, and q and ! before the second.
INSTANTIATE_TEST_SUITE_P(Answers, DialogAnswerTest,
                         ::testing::Values(AnswerCase{"22", "ega", 3}, AnswerCase{"12", "cga", 1},
                                           AnswerCase{"21", "ega", 3}, AnswerCase{"11", "cga", 1},
                                           AnswerCase{"x3A2q!2", "ega", 3}));

TEST(DialogTest, OtherKeysAreReadAndChangeNothing)
{
    // Only the 2 at 40 and the 1 at 60 are answers; Esc and Enter do not leave the dialog. The
    // mode line carries 60 because the screen opens only after the second answer.
    const DialogRun run = RunDialog("10 key x\n20 key esc\n30 key 3\n40 key 2\n50 key enter\n60 key 1\n70 key esc\n");
    EXPECT_EQ(run.code, 0);
    const auto lines = KeysAndModes(run.trace);
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7),
              (std::vector<std::string>{"10 key 120", "20 key 27", "30 key 51", "40 key 50", "50 key 13",
                                        "60 key 49", "60 mode ega"}));
    EXPECT_NE(lines[7].find(" key 27"), std::string::npos) << "the title screen reads the Esc";
    EXPECT_EQ(gs.mouseEnabled, 1);
}

TEST(DialogTest, TheSecondCodeOfAnExtendedKeyCountsAsAnAnswer)
{
    // An extended key whose second code is 49 ('1') answers "1".
    const DialogRun run = RunDialog("10 key ext:49\n20 key ext:50\n30 key esc\n");
    const auto lines = KeysAndModes(run.trace);
    ASSERT_GE(lines.size(), 5u);
    // Each extended key is read as two codes, 0 and then its second one. The zeros are passed
    // over, 49 picks CGA and 50 the keyboard alone, so the mouse is off.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
              (std::vector<std::string>{"10 key 0", "10 key 49", "20 key 0", "20 key 50", "20 mode cga"}));
    EXPECT_EQ(gs.mouseEnabled, 0);
}

TEST(DialogTest, EscOnTheFirstScreenEndsTheProgramInTextMode)
{
    const DialogRun run = RunDialog("10 key 2\n20 key 2\n30 key esc\n");
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.trace.back().find(" exit 0"), std::string::npos);
    EXPECT_EQ(TheDisplay().mode, ScreenMode::Text);
    EXPECT_EQ(TheDisplay().cursorShape & 0x2000, 0) << "the cursor is visible again";
}

}  // namespace

namespace {

TEST(DialogTest, AScriptThatEndsDuringTheTitleMusicEndsTheRun)
{
    // The title plays its tunes until a key comes; with no input left that
    // is waiting for input, so the run ends with code 3 instead of never.
    const DialogRun run = RunDialog("10 key 2\n20 key 2\n");
    EXPECT_EQ(run.code, 3);
    EXPECT_FALSE(run.trace.empty());
    // stoll reads the time that leads the last line and stops at the blank after it.
    EXPECT_LT(std::stoll(run.trace.back()), 120000);
}

}  // namespace
