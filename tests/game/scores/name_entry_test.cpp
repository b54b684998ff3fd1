// Name entry: which keys do what, the marked line, and that the stroked
// font of the CGA entry leaves nothing behind after any redraw.
#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "base/run_error.h"
#include "game/scores/high_score_file.h"
#include "game/scores/high_score_screen.h"
#include "game/scores/name_entry.h"
#include "game/screen/graph.h"
#include "game/state/game_state.h"
#include "platform/input/key_codes.h"
#include "platform/platform.h"
#include "platform/platform_core.h"
#include "platform/video/display.h"
#include "scores_fixture.h"
#include "test_platform.h"

namespace {

// Opens the screen, places a score of 90 in the falling table (place 2)
// and draws the table as the high-score screen does.
void PrepareEntry(int16_t driver)
{
    OpenGameScreen(driver);
    SetFallingTable();
    gs.score = 90;
    PlaceScore();
    ASSERT_EQ(gs.newRank, 2);
}

struct KeysCase {
    const char* what;
    std::vector<std::string> keys;   // script spellings; the last must end the entry
    std::string name;
};

// Failure reports name the case rather than dump its bytes.
void PrintTo(const KeysCase& c, std::ostream* os) { *os << c.what; }

class NameKeysTest : public ::testing::TestWithParam<KeysCase> {};

TEST_P(NameKeysTest, TypesTheName)
{
    const KeysCase& c = GetParam();
    HeadlessPlatform platform(KeyScript(c.keys));
    PrepareEntry(DriverEga);
    EnterName(HighScoreLineTop(gs.newRank));
    EXPECT_EQ(gs.hiName[2], c.name);
    EXPECT_EQ(gs.lastKey, KeyEnter);
    EXPECT_EQ(gs.hiName[1], "N1");
    EXPECT_EQ(gs.hiName[3], "N2");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NameKeysTest,
    ::testing::Values(
        KeysCase{"EnterFirst", {"enter"}, ""},
        KeysCase{"SixteenthIsDropped",
                 {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "enter"},
                 "ABCDEFGHIJKLMNO"},
        KeysCase{"BackspaceAfterTheDroppedSixteenth",
                 {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "backspace",
                  "enter"},
                 "ABCDEFGHIJKLMN"},
        KeysCase{"BackspaceOnEmpty", {"backspace", "backspace", "a", "enter"}, "a"},
        KeysCase{"EscTabAndControlCodesIgnored", {"esc", "x", "tab", "code:1", "code:127", "y", "enter"},
                 "xy"},
        KeysCase{"SignsOutsideTheSetIgnored", {"+", ":", ";", "@", "~", "<", "code:130", "code:255", "z", "enter"},
                 "z"},
        KeysCase{"LettersDigitsSpace", {"q", "Z", "space", "0", "9", "space", "enter"}, "qZ 09 "},
        KeysCase{"SignsOfTheSet",
                 {"!", "code:35", "&", "(", ")", "*", ",", "-", ".", "/", "=", "?", "[", "]", "_", "enter"},
                 "!#&()*,-./=?[]_"},
        KeysCase{"BracesAndCaret", {"{", "^", "}", "^", "enter"}, "{\xFA}\xFA"},
        KeysCase{"GermanLetters",
                 {"code:129", "code:132", "code:142", "code:148", "code:153", "code:154", "code:225", "enter"},
                 "\x81\x84\x8E\x94\x99\x9A\xE1"},
        KeysCase{"ArrowKeysTypeTheirSecondCodes", {"up", "down", "left", "right", "enter"}, "HPKM"},
        // F1's second code is ";", refused; F3's is "=", typed.
        KeysCase{"FunctionKeysAreJudgedByTheirSecondCode", {"f1", "f3", "enter"}, "="}),
    [](const ::testing::TestParamInfo<KeysCase>& p) { return std::string(p.param.what); });

// Every code a key can bring, one entry each: letters, digits, the space
// and the signs and German letters of the set are typed (the caret as the
// centred dot), every other code is refused.
TEST(NameEntryTest, TypesTheCharactersOfTheSetAndRefusesAllOthers)
{
    const std::string set = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz "
                            "!#&()*,-./=?[]^_{}\x81\x84\x8E\x94\x99\x9A\xE1";
    for (int code = 1; code <= 255; ++code) {
        if (code == KeyBackspace || code == KeyEnter)
            continue;   // Backspace and Enter: the table above
        HeadlessPlatform platform(KeyScript({"code:" + std::to_string(code), "enter"}));
        PrepareEntry(DriverEga);
        EnterName(HighScoreLineTop(gs.newRank));
        const char c = static_cast<char>(code);
        const bool inSet = set.find(c) != std::string::npos;
        EXPECT_EQ(gs.hiName[2], inSet ? std::string(1, c == '^' ? '\xFA' : c) : "") << "code " << code;
    }
}

TEST(NameEntryTest, ALeftoverSecondCodeIsTheFirstKeyRead)
{
    HeadlessPlatform platform("10 key ext:80\n20 key enter\n");
    PrepareEntry(DriverEga);
    EXPECT_EQ(ReadKey(), 0);  // taken by the end screen
    EnterName(HighScoreLineTop(gs.newRank));
    EXPECT_EQ(gs.hiName[2], "P");
}

TEST(NameEntryTest, NothingToNameReadsAndDrawsNothing)
{
    for (const int16_t rank : std::initializer_list<int16_t>{10, 11}) {
        HeadlessPlatform platform("0 key x\n");
        OpenGraph(DriverEga, 1);
        gs.graphDriver = DriverEga;
        gs.newRank = rank;
        EnterName(HighScoreLineTop(gs.newRank));
        EXPECT_TRUE(KeyPressed()) << "the key is left";
        EXPECT_EQ(InkIn(0, 0, 0, 639, 349), 0);
        EXPECT_TRUE(TraceLinesWithWord(platform.Trace(), "key").empty());
    }
}

struct TextEntryCase {
    const char* what;
    std::string script;
    int16_t rank;
    int keysTyped;   // keys the entry reads while it wants typed text
    bool closes;     // the window closes before the name is done
};

void PrintTo(const TextEntryCase& c, std::ostream* os) { *os << c.what; }

class TextEntryTest : public ::testing::TestWithParam<TextEntryCase> {};

// The platform hears that typed text is wanted for every key of the entry
// and no longer once it ends, however it ends; keys read afterwards (the
// table's "any key") are not the name's.
TEST_P(TextEntryTest, IsWantedExactlyWhileTheNameIsTaken)
{
    const TextEntryCase& c = GetParam();
    HeadlessPlatform platform(c.script);
    PrepareEntry(DriverEga);
    gs.newRank = c.rank;
    EXPECT_FALSE(PlatformTextEntryActive());
    bool closed = false;
    try {
        EnterName(HighScoreLineTop(gs.newRank));
        EXPECT_EQ(ReadKey(), 'x');
    } catch (const ProgramExit& exit) {
        closed = true;
        EXPECT_EQ(exit.code, 0);
    }
    EXPECT_EQ(closed, c.closes);
    EXPECT_FALSE(PlatformTextEntryActive());
    EXPECT_EQ(PlatformKeysReadInTextEntry(), c.keysTyped);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextEntryTest,
    ::testing::Values(TextEntryCase{"EndedByEnter", "10 key A\n20 key b\n30 key enter\n40 key x\n", 2, 3, false},
                      TextEntryCase{"ClosedMidName", "10 key A\n20 close\n", 2, 1, true},
                      TextEntryCase{"NothingToName", "10 key x\n", 10, 0, false}),
    [](const ::testing::TestParamInfo<TextEntryCase>& p) { return std::string(p.param.what); });

std::set<uint8_t> Colours(const std::vector<uint8_t>& pixels)
{
    return {pixels.begin(), pixels.end()};
}

TEST(NameEntryTest, EgaMarksTheLineInLightBlueAndTypesInLightRed)
{
    HeadlessPlatform platform(KeyScript({"A", "b", "enter"}));
    PrepareEntry(DriverEga);
    SetFillStyle(1, 5);  // the entry sets the erasing fill style itself
    DrawHighScoresEga();
    EnterName(HighScoreLineTop(gs.newRank));
    const int y = 17 * 2 + 143;
    EXPECT_EQ(Colours(Region(0, 100, y, 155, y + 16)), (std::set<uint8_t>{0, 9}));
    EXPECT_EQ(Colours(Region(0, 470, y, 639, y + 16)), (std::set<uint8_t>{0, 9}));
    EXPECT_EQ(Colours(Region(0, 175, y, 430, y + 16)), (std::set<uint8_t>{0, 12}));
    // The other lines keep their colours.
    EXPECT_EQ(Colours(Region(0, 100, y - 17, 155, y - 2)), (std::set<uint8_t>{0, 1}));
    EXPECT_EQ(Colours(Region(0, 175, y + 17, 430, y + 32)), (std::set<uint8_t>{0, 4}));
    // What is drawn is " 2.", "   90" and "Ab".
    const std::vector<uint8_t> line = Region(0, 0, y, 639, y + 16);
    ClearDevice();
    SetColor(9);
    OutTextXY(100, y, " 2.");
    OutTextXY(470, y, "   90");
    SetColor(12);
    OutTextXY(175, y, "Ab");
    EXPECT_TRUE(line == Region(0, 0, y, 639, y + 16));
}

// Every name character, fifteen times and rubbed out again, then a short
// name: the screen must hold exactly the marked line with that name, in
// font 1 at size 0.
TEST(NameEntryTest, CgaStrokedFontLeavesNoRemains)
{
    std::vector<std::string> keys;
    std::vector<std::string> chars;
    for (char c = '0'; c <= '9'; ++c)
        chars.push_back(std::string(1, c));
    for (char c = 'A'; c <= 'Z'; ++c)
        chars.push_back(std::string(1, c)), chars.push_back(std::string(1, static_cast<char>(c - 'A' + 'a')));
    for (const uint8_t code : extraNameChars)
        chars.push_back("code:" + std::to_string(code));
    for (const std::string& c : chars) {
        for (int i = 0; i < 15; ++i)
            keys.push_back(c);
        for (int i = 0; i < 15; ++i)
            keys.push_back("backspace");
    }
    for (const char* k : {"W", "M", "g", "code:225", "enter"})
        keys.push_back(k);
    HeadlessPlatform platform(KeyScript(keys, 10, 1));
    PrepareEntry(DriverCga);
    ClearDevice();
    EnterName(HighScoreLineTop(gs.newRank));
    EXPECT_EQ(TextFont(), 1);
    EXPECT_EQ(TextSize(), 0);

    const std::vector<uint8_t> drawn = WholePage(0);
    ClearDevice();
    const int y = 9 * 2 + 71;
    SetColor(1);
    OutTextXY(35, y, " 2.");
    OutTextXY(245, y, "   90");
    OutTextXY(75, y, "WMg\xE1");
    EXPECT_TRUE(drawn == WholePage(0));
    EXPECT_EQ(gs.hiName[2], "WMg\xE1");
}

}  // namespace
