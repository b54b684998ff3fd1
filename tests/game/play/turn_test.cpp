// One turn of play: the cursor command, the dead-end check, the target
// selection on both screen kinds, level changes and the saved game.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "base/run_error.h"
#include "file_size_limit.h"
#include "game/play/cursor_input.h"
#include "game/play/level.h"
#include "game/play/moves.h"
#include "game/play/saved_game.h"
#include "game/play/target_selection.h"
#include "game/state/game_state.h"
#include "platform/input/key_codes.h"
#include "platform/video/display.h"
#include "play_fixture.h"

namespace {

// Puts the global game state into a chosen position, runs one play function on it and checks the
// state, the trace of sounds and keys, and the files left behind. Boards are written as six
// strings, top row first, and read back the same way, while gs.board itself is indexed column
// first from 1. Target selection and cursor input are tied by the pending command: what the
// selection leaves in gs.command and gs.extendedKey is what CursorInput acts on before it waits
// for a key. ComputeTargets has to run before SelectTargetAndMove, which works on the targets
// found.
const std::vector<std::string> OneBall = {
    "......", "......", "..2...", "......", "......", "......",
};

// --- Cursor input ------------------------------------------------------

struct CursorCase {
    // Becomes the test's name suffix, so it must be unique in the table and hold only characters
    // allowed in a test name.
    const char* name;
    int col, row;        // cursor before
    const char* key;     // as the script spells it
    int toCol, toRow;    // cursor after
    // True for the arrows and the function key even when the cursor stays where it is, false for
    // ordinary characters.
    bool click;
};

// Serves both the table of keys and the single TEST_F cases below, which never call GetParam.
class CursorTest : public PlayFixture, public ::testing::WithParamInterface<CursorCase> {};

// One scripted key per case. The position after it shows the clamping to 1..6, and the trace shows
// whether the key clicked.
TEST_P(CursorTest, MovesWithinTheBoardAndClicksForArrows)
{
    const CursorCase& c = GetParam();
    Start(std::string("10 key ") + c.key + "\n100000 close\n");
    // The previous position is set along with the current one, so both describe the same cell
    // before the key arrives.
    gs.cursorCol = gs.prevCursorCol = static_cast<uint8_t>(c.col);
    gs.cursorRow = gs.prevCursorRow = static_cast<uint8_t>(c.row);
    CursorInput();
    EXPECT_EQ(gs.cursorCol, c.toCol);
    EXPECT_EQ(gs.cursorRow, c.toRow);
    EXPECT_EQ(TraceEventsContaining(Trace(), "tone 200").size(), c.click ? 1u : 0u);
    // The command is used up by the call. A value left here would be acted on by the next
    // CursorInput without a new key.
    EXPECT_EQ(gs.command, NoCommand);
    EXPECT_EQ(gs.extendedKey, 0);
    EXPECT_FALSE(gs.gameOver);
}

// On the PC the extended codes of the up and right arrows are 72 and 77, the same numbers as the
// letters H and M. The two typed capitals therefore prove that a character is not taken for an
// arrow. An arrow against the edge, such as down in row 6, still clicks, and so does F1, which
// moves nothing.
INSTANTIATE_TEST_SUITE_P(Keys, CursorTest,
                         ::testing::Values(CursorCase{"UpInRow1", 1, 1, "up", 1, 1, true},
                                           CursorCase{"Down", 1, 1, "down", 1, 2, true},
                                           CursorCase{"DownInRow6", 2, 6, "down", 2, 6, true},
                                           CursorCase{"RightInColumn6", 6, 3, "right", 6, 3, true},
                                           CursorCase{"Left", 3, 3, "left", 2, 3, true},
                                           CursorCase{"LeftInColumn1", 1, 3, "left", 1, 3, true},
                                           CursorCase{"TypedCapitalH", 3, 3, "H", 3, 3, false},
                                           CursorCase{"TypedCapitalM", 3, 3, "M", 3, 3, false},
                                           CursorCase{"Enter", 3, 3, "enter", 3, 3, false},
                                           CursorCase{"Space", 3, 3, "space", 3, 3, false},
                                           CursorCase{"FunctionKey", 3, 3, "f1", 3, 3, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// The length is the difference between the times that begin the trace lines of the tone and of the
// silence after it.
TEST_F(CursorTest, TheClickLastsThirtyMilliseconds)
{
    Start("10 key up\n100000 close\n");
    CursorInput();
    const auto tone = TraceEventsContaining(Trace(), "tone");
    const auto trace = Trace();
    ASSERT_EQ(tone.size(), 1u);
    auto at = [&](const std::string& what) {
        // The first matching line counts. Each line starts with its time, and stoll reads just
        // that leading number and stops at the text behind it.
        for (const auto& line : trace)
            if (line.find(what) != std::string::npos)
                return std::stoll(line);
        // With neither line found the difference would be 0, not 30, so the check still fails.
        return -1LL;
    };
    EXPECT_EQ(at("silent") - at("tone 200"), 30);
}

TEST_F(CursorTest, EscEndsTheGame)
{
    Start("10 key esc\n100000 close\n");
    CursorInput();
    EXPECT_TRUE(gs.gameOver);
}

// 27 is the Esc code that SelectTargetAndMove leaves in gs.command. The script holds no key, so
// the game can end only through this pending command.
TEST_F(CursorTest, AnEscLeftByTheSelectionEndsTheGameWithoutWaiting)
{
    Start("100000 close\n");
    gs.command = 27;
    CursorInput();
    EXPECT_TRUE(gs.gameOver);
    EXPECT_TRUE(TraceEventsContaining(Trace(), "key").empty());
}

// A mouse command is ready, but the last second runs out in the same call and takes precedence:
// timeLeft goes from 1 to 0, the event and its command stay pending, and the cursor remains in row
// 1.
TEST_F(CursorTest, TheCountdownRunningOutReturnsAndLeavesThePendingCommand)
{
    Start("100000 close\n");
    gs.timeLeft = 1;
    gs.lastSecond = 59;
    gs.mouseEvent = 1;   // made in that very step
    gs.command = KeyDown;
    CursorInput();
    EXPECT_EQ(gs.timeLeft, 0);
    EXPECT_TRUE(gs.mouseEvent);
    EXPECT_EQ(gs.command, KeyDown);
    EXPECT_EQ(gs.cursorRow, 1);
}

// A command of 0 with the arrow in extendedKey is the pair the selection hands over when an arrow
// is pressed during the offer.
TEST_F(CursorTest, AHandedOverArrowMovesWithoutWaiting)
{
    Start("100000 close\n");
    gs.command = 0;
    gs.extendedKey = KeyDown;
    CursorInput();
    EXPECT_EQ(gs.cursorRow, 2);
    EXPECT_EQ(TraceEventsContaining(Trace(), "tone 200").size(), 1u);
    EXPECT_TRUE(TraceEventsContaining(Trace(), "key").empty());
}

// Unlike a key's arrow, the mouse's arrow code stands in gs.command itself, and mouseEvent marks
// it as such. The flag is cleared once the move is made.
TEST_F(CursorTest, AMouseCommandMovesTheCursor)
{
    Start("100000 close\n");
    gs.mouseEvent = 1;
    gs.command = KeyRight;
    CursorInput();
    EXPECT_EQ(gs.cursorCol, 2);
    EXPECT_FALSE(gs.mouseEvent);
}

// 115 is the code of the small letter s, so the extended key with that code saves just as the
// letter does. The file is removed in between, so that finding it again could only be the work of
// the capital S, code 83.
TEST_F(CursorTest, AnExtendedKeyWithTheCodeOfSSaves)
{
    Start("10 key ext:115\n20 key S\n100000 close\n");
    gs.level = 3;
    CursorInput();
    EXPECT_TRUE(std::filesystem::exists("Savegame.dat"));
    std::filesystem::remove("Savegame.dat");
    CursorInput();   // a capital S does nothing
    EXPECT_FALSE(std::filesystem::exists("Savegame.dat"));
}

// The first n reloads the level's board but leaves time, score and level number alone, and it sets
// levelRestarted. With that flag set, the second n is ignored, which the second hand-made board
// shows by staying in place.
TEST_F(CursorTest, RestartWorksOncePerLevel)
{
    WriteLevel(4, OneBall);
    Start("10 key n\n20 key n\n100000 close\n");
    gs.level = 4;
    gs.timeLeft = 77;
    gs.score = 35;
    SetBoard({"......", "......", "......", "......", "......", "#....."});
    CursorInput();
    EXPECT_EQ(BoardRows(), OneBall);
    EXPECT_TRUE(gs.levelRestarted);
    EXPECT_EQ(gs.level, 4);
    EXPECT_EQ(gs.timeLeft, 77);
    EXPECT_EQ(gs.score, 35);
    SetBoard({"......", "......", "......", "......", "......", "#....."});
    CursorInput();
    EXPECT_EQ(BoardRows()[5], "#.....") << "no second restart";
}

// --- Dead ends ----------------------------------------------------------

TEST_F(CursorTest, ADeadEndBeepsOncePerLevel)
{
    // A ball of 6 in the corner would need a seventh cell in its row or column, so it has no move.
    // The warning is three tones, and stuckWarned keeps the second CountMoves silent; a warning
    // from both calls would give six.
    Start("100000 close\n");
    SetBoard({"6.....", "......", "......", "......", "......", "......"});
    CountMoves();
    CountMoves();
    EXPECT_EQ(TraceEventsContaining(Trace(), "tone 300").size(), 3u);
    EXPECT_TRUE(gs.stuckWarned);
    EXPECT_FALSE(gs.gameOver);
}

// The 1 at column 2, row 1 has blocks to its left, right and below, and the board's edge above.
// Because the level's one restart is already spent, CountMoves ends the game here instead of
// warning.
TEST_F(CursorTest, ADeadEndAfterARestartEndsTheGameSilently)
{
    Start("100000 close\n");
    SetBoard({"#1#...", ".#....", "......", "......", "......", "......"});
    gs.levelRestarted = 1;
    CountMoves();
    EXPECT_TRUE(gs.gameOver);
    EXPECT_TRUE(TraceEventsContaining(Trace(), "tone").empty());
}

// The 2 in column 3, row 3 can jump to row 1 or 5 and to column 1 or 5, all of them empty.
TEST_F(CursorTest, OpenMovesAreNoDeadEnd)
{
    Start("100000 close\n");
    SetBoard(OneBall);
    CountMoves();
    EXPECT_FALSE(gs.stuckWarned);
    EXPECT_TRUE(TraceEventsContaining(Trace(), "tone").empty());
}

// --- Target selection ----------------------------------------------------

// The ball of distance 2 at column 3, row 3 with targets up (3,1) and left
// (1,3) only: slots 2 and 4.
const std::vector<std::string> TwoTargets = {
    "......", "......", "..2.#.", "......", "..#...", "......",
};

// movedTo uses the target slot's number. The last two fields are what the selection must leave in
// the game state for the following CursorInput.
struct SelectCase {
    const char* name;
    int16_t driver;
    const char* keys;   // script lines
    int movedTo;        // 0 no move, 2 up, 4 left
    uint8_t extendedKey;
    uint8_t command;
};

// Also the fixture of the plain selection tests further down, which take no parameter.
class SelectTest : public PlayFixture, public ::testing::WithParamInterface<SelectCase> {};

// Each case offers the two targets, plays its keys or mouse events, and then checks both the board
// and what is handed over.
TEST_P(SelectTest, ConfirmsStepsOrHandsOver)
{
    const SelectCase& c = GetParam();
    Start(std::string(c.keys) + "100000 close\n", c.driver);
    // The table holds mouse cases as well as keys, so the mouse is switched on for all of them.
    gs.mouseEnabled = 1;
    SetBoard(TwoTargets);
    gs.cursorCol = gs.prevCursorCol = 3;
    gs.cursorRow = gs.prevCursorRow = 3;
    ComputeTargets();
    SelectTargetAndMove();
    const auto rows = BoardRows();
    // A jump empties the ball's own cell and leaves a block on the target, never a ball, and
    // scores 5. Without a jump the board and the score must be untouched.
    EXPECT_EQ(rows[2][2], c.movedTo ? '.' : '2');
    EXPECT_EQ(rows[0][2], c.movedTo == 2 ? '#' : '.');
    EXPECT_EQ(rows[2][0], c.movedTo == 4 ? '#' : '.');
    EXPECT_EQ(gs.score, c.movedTo ? 5 : 0);
    if (c.movedTo) {
        EXPECT_EQ(gs.numberText, "00005");
    }
    EXPECT_EQ(gs.extendedKey, c.extendedKey);
    EXPECT_EQ(gs.command, c.command);
}

// The up target is offered first, Space steps to the left one, and a second Space wraps round to
// up, so Space, Space, Enter ends in slot 2. An unrelated key such as x steps on with driver 1 but
// keeps the same target with driver 3, hence 4 against 2. The right button steps and the left one
// confirms. Esc, arrows, letters and mouse motion end the offer without a jump and are passed on;
// letters appear in both fields, while an arrow key leaves 0 as the command.
INSTANTIATE_TEST_SUITE_P(
    Keys, SelectTest,
    ::testing::Values(
        SelectCase{"EgaEnter", 3, "10 key enter\n", 2, 0, 13},
        SelectCase{"EgaSpaceEnter", 3, "10 key space\n20 key enter\n", 4, 0, 13},
        SelectCase{"EgaSpaceSpaceEnter", 3, "10 key space\n20 key space\n30 key enter\n", 2, 0, 13},
        SelectCase{"EgaOtherKeyShowsTheSameTarget", 3, "10 key x\n20 key enter\n", 2, 0, 13},
        SelectCase{"CgaOtherKeyStepsOn", 1, "10 key x\n20 key enter\n", 4, 0, 13},
        SelectCase{"CgaSpaceStepsOn", 1, "10 key space\n20 key enter\n", 4, 0, 13},
        SelectCase{"EgaEsc", 3, "10 key esc\n", 0, 0, 27},
        SelectCase{"CgaEsc", 1, "10 key esc\n", 0, 0, 27},
        SelectCase{"EgaArrow", 3, "10 key right\n", 0, KeyRight, 0},
        SelectCase{"EgaSave", 3, "10 key s\n", 0, 's', 's'},
        SelectCase{"CgaLoad", 1, "10 key l\n", 0, 'l', 'l'},
        SelectCase{"EgaRestart", 3, "10 key n\n", 0, 'n', 'n'},
        SelectCase{"EgaLeftButton", 3, "10 mouse press left\n", 2, 13, 13},
        SelectCase{"EgaRightThenLeft", 3, "10 mouse press right\n20 mouse release right\n30 mouse press left\n",
                   4, 13, 13},
        SelectCase{"CgaRightThenLeft", 1, "10 mouse press right\n20 mouse release right\n30 mouse press left\n",
                   4, 13, 13},
        SelectCase{"EgaMouseMotion", 3, "10 mouse move 0 -40\n", 0, KeyUp, 'A'}),
    [](const auto& test) { return std::string(test.param.name); });

// The cursor stands on a block, so there is nothing to offer. SelectTargetAndMove has to return at
// once and leave the scripted Enter unread.
TEST_F(SelectTest, NoTargetMeansNoHighlightAndNoKeyRead)
{
    Start("10 key enter\n100000 close\n");
    SetBoard({"......", "......", "..#...", "......", "......", "......"});
    gs.cursorCol = 3;
    gs.cursorRow = 3;
    ComputeTargets();
    SelectTargetAndMove();
    EXPECT_TRUE(TraceEventsContaining(Trace(), "key").empty());
}

// Time runs out while a target is on offer. The selection returns without a jump and without
// wiping its highlight.
TEST_F(SelectTest, RunningOutOfTimeLeavesTheHighlightAndMakesNoMove)
{
    Start("100000 close\n");
    SetBoard(TwoTargets);
    gs.cursorCol = gs.prevCursorCol = 3;
    gs.cursorRow = gs.prevCursorRow = 3;
    gs.timeLeft = 1;
    gs.lastSecond = 59;
    ComputeTargets();
    SelectTargetAndMove();
    EXPECT_EQ(gs.timeLeft, 0);
    EXPECT_EQ(BoardRows(), TwoTargets);
    // The highlight of the up target, cell (3, 1), is still drawn in yellow.
    const Display& d = TheDisplay();
    // A page holds one byte per pixel, row after row, 640 to a row: 6 * 640 + 290 = 4130 is the
    // pixel at x 290, y 6.
    EXPECT_EQ(d.pages[d.activePage][static_cast<size_t>(6) * 640 + 290], 14);
}

// --- Levels -----------------------------------------------------------------

TEST_F(CursorTest, SolvingLevel19WinsWithoutALevel20)
{
    // The board still has a block but no ball, and that counts as solved. The level number moves
    // on to 20, yet no file for it is written here: trying to load one would end in the
    // missing-file error tested below.
    Start("100000 close\n");
    gs.level = 19;
    gs.command = NoCommand;
    SetBoard({"......", "......", "..#...", "......", "......", "......"});
    CheckLevelSolved();
    EXPECT_TRUE(gs.gameWon);
    EXPECT_EQ(gs.level, 20);
    EXPECT_FALSE(TraceEventsContaining(Trace(), "tone 261").empty()) << "the fanfare sounds";
}

// The 40 seconds are added to what is left, 100 + 40 = 140, not set anew. Clearing stuckWarned
// lets the new level give its own dead-end warning.
TEST_F(CursorTest, AnEmptyBoardEntersTheNextLevelWithFortySeconds)
{
    WriteLevel(2, OneBall);
    Start("100000 close\n");
    gs.level = 1;
    gs.timeLeft = 100;
    gs.stuckWarned = 1;
    CheckLevelSolved();
    EXPECT_EQ(gs.level, 2);
    EXPECT_EQ(gs.timeLeft, 140);
    EXPECT_FALSE(gs.stuckWarned);
    EXPECT_EQ(BoardRows(), OneBall);
    EXPECT_EQ(gs.visiblePage, 1) << "the play screen was drawn";
}

// EnterLevel counts the level up before it opens the file, so starting from 6 it is Level.7 that
// is missing. The error arrives as a ProgramExit carrying code 2 and the file's name.
TEST_F(CursorTest, AMissingLevelFileIsRuntimeError2)
{
    Start("100000 close\n");
    gs.level = 6;
    try {
        EnterLevel();
        FAIL() << "no error";
    } catch (const ProgramExit& exit) {
        EXPECT_EQ(exit.code, 2);
        EXPECT_NE(exit.message.find("Level.7"), std::string::npos) << exit.message;
    }
}

// --- Saved game ----------------------------------------------------------------

class SavedGameTest : public PlayFixture {};

// The first four lines are the restart flag, time, score and level. Then come the 36 cells: the 1,
// 34 empty ones and the block, which is stored as 9. Every line ends in CR LF.
TEST_F(SavedGameTest, WritesFortyLinesBoardByColumn)
{
    Start("100000 close\n");
    gs.level = 2;
    gs.timeLeft = 155;
    gs.score = 35;
    SetBoard({"1.....", "......", "......", "......", "......", ".....#"});
    SaveGame();
    std::string expected = "0\r\n155\r\n35\r\n2\r\n1\r\n";
    for (int i = 0; i < 34; ++i)
        expected += "0\r\n";
    expected += "9\r\n";
    EXPECT_EQ(ReadFileText("Savegame.dat"), expected);
}

// Everything saved is changed before the load, so no check can pass on leftover values. The cursor
// is not in the file and stays in column 4. A changed visiblePage is the sign that the screen was
// drawn again.
TEST_F(SavedGameTest, LoadingRestoresTheGameAndRedrawsButKeepsTheCursor)
{
    Start("100000 close\n");
    gs.level = 5;
    gs.timeLeft = 99;
    gs.score = 120;
    gs.levelRestarted = 1;
    SetBoard(TwoTargets);
    SaveGame();
    gs.level = 6;
    gs.timeLeft = 3;
    gs.score = 500;
    gs.levelRestarted = 0;
    gs.cursorCol = 4;
    SetBoard(OneBall);
    const uint8_t page = gs.visiblePage;
    LoadGame();
    EXPECT_EQ(gs.level, 5);
    EXPECT_EQ(gs.timeLeft, 99);
    EXPECT_EQ(gs.score, 120);
    EXPECT_TRUE(gs.levelRestarted);
    EXPECT_EQ(BoardRows(), TwoTargets);
    EXPECT_EQ(gs.cursorCol, 4);
    EXPECT_NE(gs.visiblePage, page);
}

// A missing save is no error: the state stays as it is, but the page still flips.
TEST_F(SavedGameTest, LoadingWithoutAFileOnlyRedraws)
{
    Start("100000 close\n");
    gs.level = 3;
    gs.score = 10;
    const uint8_t page = gs.visiblePage;
    LoadGame();
    EXPECT_EQ(gs.level, 3);
    EXPECT_EQ(gs.score, 10);
    EXPECT_NE(gs.visiblePage, page);
}

// Level 9 is set before loading, so the 2 can only come from the file.
TEST_F(SavedGameTest, SavingTwiceKeepsTheSecond)
{
    Start("100000 close\n");
    gs.level = 1;
    SaveGame();
    gs.level = 2;
    SaveGame();
    gs.level = 9;
    LoadGame();
    EXPECT_EQ(gs.level, 2);
}

// The file stops after the first cell. The other 35 must be set to empty rather than skipped, or
// the ball of the running board would survive in column 3, row 3.
TEST_F(SavedGameTest, ACutShortFileReadsMissingCellsAsEmpty)
{
    Start("100000 close\n");
    WriteFileText("Savegame.dat", "0\r\n50\r\n5\r\n3\r\n9\r\n");
    SetBoard(OneBall);
    LoadGame();
    EXPECT_EQ(gs.level, 3);
    EXPECT_EQ(BoardRows()[0], "#.....");
    EXPECT_EQ(BoardRows()[2], "......");
}

class BadSaveTest : public PlayFixture, public ::testing::WithParamInterface<const char*> {};

// A bad file is refused as a whole. Even where the time and score lines are good and a later line
// is not, the running game's 60 and 15 must remain, so nothing may be stored before all values are
// checked.
TEST_P(BadSaveTest, LoadsNothingAndKeepsTheRunningGame)
{
    Start("100000 close\n");
    WriteFileText("Savegame.dat", GetParam());
    gs.level = 4;
    gs.timeLeft = 60;
    gs.score = 15;
    SetBoard(OneBall);
    LoadGame();
    EXPECT_EQ(gs.level, 4);
    EXPECT_EQ(gs.timeLeft, 60);
    EXPECT_EQ(gs.score, 15);
    EXPECT_FALSE(gs.levelRestarted);
    EXPECT_EQ(BoardRows(), OneBall);
}

// Four lines without any cells are enough for a valid save, so the four-line cases fail for their
// bad value and not for being short. The accepted ranges are 0 or 1 for the flag, 1 to 32767 for
// the time and 1 to 19 for the level. 257 has to be refused before it is narrowed to the level's
// single byte, where it would become 1.
INSTANTIATE_TEST_SUITE_P(Files, BadSaveTest,
                         ::testing::Values("0\r\n155\r\n35\r\nzwei\r\n",   // not a number
                                           "0\r\n155\r\n35\r\n0\r\n",      // level 0
                                           "0\r\n155\r\n35\r\n20\r\n",     // level 20
                                           "0\r\n155\r\n35\r\n257\r\n",    // 1 in its low byte
                                           "2\r\n155\r\n35\r\n2\r\n",      // restart flag 2
                                           "-1\r\n155\r\n35\r\n2\r\n",     // restart flag -1
                                           "0\r\n0\r\n35\r\n2\r\n",        // no time left
                                           "0\r\n-5\r\n35\r\n2\r\n",       // negative time
                                           "0\r\n155\r\n35\r\n2\r\n32768\r\n",   // a cell beyond 16 bits
                                           "0\r\n155\r\n35\r\n2\r\n-32769\r\n",  // and below
                                           "0\r\n32768\r\n35\r\n2\r\n",      // time beyond 16 bits
                                           "0\r\n155\r\n32768\r\n2\r\n",     // score beyond 16 bits
                                           "0\r\n155\r\n-32769\r\n2\r\n",    // and below
                                           ""));

// The largest time and the scores at both ends of 16 bits are loaded.
TEST_F(SavedGameTest, LoadsTheEdgesOfSixteenBits)
{
    // 32767 and 1 are the limits of the time; the scores are the limits of a signed 16-bit number,
    // and a negative one is accepted.
    struct Case {
        int16_t timeLeft, score;
    } cases[] = {{32767, 32767}, {1, -32768}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.timeLeft) + " " + std::to_string(c.score));
        platform_.reset();   // one platform at a time
        Start("100000 close\n");
        WriteFileText("Savegame.dat", "0\r\n" + std::to_string(c.timeLeft) + "\r\n" + std::to_string(c.score) + "\r\n2\r\n");
        LoadGame();
        EXPECT_EQ(gs.level, 2);
        EXPECT_EQ(gs.timeLeft, c.timeLeft);
        EXPECT_EQ(gs.score, c.score);
    }
}

// A level file's cell is any 16-bit number, and play goes on with it: a
// board holding such cells is saved and loaded back as it was.
TEST_F(SavedGameTest, EveryCellALevelCanHoldIsLoadedBack)
{
    // 10 lies just past the block's code 9, -1 just below empty, and the other two are the ends of
    // 16 bits.
    for (const int16_t code : {int16_t{10}, int16_t{-1}, int16_t{-32768}, int16_t{32767}}) {
        SCOPED_TRACE(code);
        platform_.reset();
        Start("100000 close\n");
        SetBoard(OneBall);
        // The code is put in directly, since the text form of a board has just one character for a
        // cell.
        gs.board[4][5] = code;
        gs.level = 3;
        gs.timeLeft = 80;
        SaveGame();
        // Resets the cell to empty, so that the code found after LoadGame must come from the file.
        SetBoard(OneBall);
        gs.level = 1;
        LoadGame();
        EXPECT_EQ(gs.level, 3);
        EXPECT_EQ(gs.board[4][5], code);
    }
}

// A save that fails part way must leave the earlier file whole, so the new data may not be written
// straight over it.
TEST_F(SavedGameTest, AFullDiskKeepsTheEarlierSave)
{
    Start("100000 close\n");
    gs.level = 7;
    SaveGame();
    const std::string before = ReadFileText("Savegame.dat");
    gs.level = 8;
    {
        // A save is 40 lines of at least three bytes, 120 or more, so it cannot fit under the
        // limit. The inner block confines the limit to this one SaveGame.
        FileSizeLimit limit(20);
        SaveGame();
    }
    EXPECT_EQ(ReadFileText("Savegame.dat"), before);
}

}  // namespace
