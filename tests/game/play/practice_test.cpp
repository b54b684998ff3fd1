// Practice in play: take-back and redo over random jumps restore the whole
// game state; the keys reach practice from the cursor and from the target
// selection; a dead end shows its note at once and gets no hint; the clock
// stands.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "game/play/cursor_input.h"
#include "game/play/level.h"
#include "game/play/move_rules.h"
#include "game/play/moves.h"
#include "game/play/practice.h"
#include "game/play/target_selection.h"
#include "game/play/undo_history.h"
#include "game/puzzles/hint.h"
#include "game/puzzles/shipped_boards.h"
#include "game/state/game_state.h"
#include "platform/video/display.h"
#include "play_fixture.h"

namespace {

class PracticeTest : public PlayFixture {
protected:
    void StartPractice(const std::string& script, int16_t driver = DriverEga)
    {
        Start(script, driver);
        gs.practice = 1;
        findSafeJump = FindSafeJump;
        gs.command = NoCommand;
        PracticeLevelEntered(false);
    }
    void TearDown() override
    {
        gs.practice = 0;
        findSafeJump = nullptr;
    }
};

struct Snapshot {
    GameState state;
    PracticeCounts counts;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Now() { return {gs, practiceCounts}; }

// Random jumps, take-backs and redos on shipped boards: each take-back gives
// back exactly the state before its jump, each redo the state after it.
TEST_F(PracticeTest, TakeBackAndRedoRestoreTheWholeState)
{
    StartPractice("86400000 close\n");
    std::mt19937 random(30);
    int undos = 0, redos = 0;
    for (int level = 1; level <= ShippedLevelCount; ++level) {
        ShippedBoard(level, gs.board);
        gs.level = static_cast<uint8_t>(level);
        PracticeLevelEntered(false);
        std::vector<Snapshot> before, after;   // the expected stacks
        for (int step = 0; step < 300; ++step) {
            const int what = static_cast<int>(random() % 3);
            if (what == 0) {
                std::vector<std::pair<int, int>> balls;
                for (int col = 1; col <= 6; ++col)
                    for (int row = 1; row <= 6; ++row)
                        if (IsBall(gs.board[col][row]))
                            balls.push_back({col, row});
                if (balls.empty())
                    continue;
                const auto [col, row] = balls[random() % balls.size()];
                gs.prevCursorCol = gs.cursorCol;
                gs.prevCursorRow = gs.cursorRow;
                gs.cursorCol = static_cast<uint8_t>(col);
                gs.cursorRow = static_cast<uint8_t>(row);
                ComputeTargets();
                std::vector<int> slots;
                for (int k = 1; k <= 4; ++k)
                    if (gs.targetCol[k] != 0)
                        slots.push_back(k);
                if (slots.empty())
                    continue;
                before.push_back(Now());
                MakeJump(slots[random() % slots.size()]);
                after.clear();
            } else if (what == 1) {
                const Snapshot was = Now();
                ASSERT_EQ(TakeBackJump(), !before.empty());
                if (before.empty())
                    continue;
                ++undos;
                Snapshot expected = before.back();
                expected.counts.undos = was.counts.undos + 1;   // the level's take-backs count on
                expected.counts.hints = was.counts.hints;
                ASSERT_TRUE(Now() == expected) << "level " << level << ", step " << step;
                before.pop_back();
                after.push_back(was);
            } else {
                const Snapshot was = Now();
                ASSERT_EQ(RedoJump(), !after.empty());
                if (after.empty())
                    continue;
                ++redos;
                Snapshot expected = after.back();
                expected.counts.undos = was.counts.undos;
                ASSERT_TRUE(Now() == expected) << "level " << level << ", step " << step;
                after.pop_back();
                before.push_back(was);
            }
        }
    }
    EXPECT_GT(undos, 1000);
    EXPECT_GT(redos, 500);
}

// The key box of the play screen on the page shown (EGA).
std::vector<uint8_t> KeyBox()
{
    const Display& d = TheDisplay();
    std::vector<uint8_t> box;
    for (int y = 275; y <= 343; ++y)
        for (int x = 7; x <= 140; ++x)
            box.push_back(d.pages[d.visualPage][y * d.width + x]);
    return box;
}

struct Trap {
    int level;
    std::vector<int16_t> board;   // 7 x 7, before the jump
    int col, row, slot;           // the jump into a dead end with a move left
};

// Random play on the shipped levels up to a jump after which moves are
// left but no way to a cleared board.
Trap FindTrap()
{
    std::mt19937 random(7);
    for (int tries = 0; tries < 10000; ++tries) {
        const int level = 1 + static_cast<int>(random() % ShippedLevelCount);
        int16_t board[7][7] = {};
        ShippedBoard(level, board);
        while (CountOpenMoves(board) > 0 && Clearable(board)) {
            std::vector<Trap> jumps;
            for (int col = 1; col <= 6; ++col)
                for (int row = 1; row <= 6; ++row)
                    for (int slot = 1; slot <= 4; ++slot) {
                        int tc = 0, tr = 0;
                        if (IsBall(board[col][row]) && JumpTarget(board, col, row, slot, tc, tr))
                            jumps.push_back({level, {&board[0][0], &board[0][0] + 49}, col, row, slot});
                    }
            const Trap jump = jumps[random() % jumps.size()];
            int tc = 0, tr = 0;
            JumpTarget(board, jump.col, jump.row, jump.slot, tc, tr);
            board[jump.col][jump.row] = CellEmpty;
            board[tc][tr] = CellBlock;
            if (!Clearable(board) && CountOpenMoves(board) > 0)
                return jump;
        }
    }
    return {};
}

// The jump into the dead end changes the key box at once, no hint is given
// there (the frame stays, no hint counted), and the take-back brings the
// keys back.
TEST_F(PracticeTest, ADeadEndShowsItsNoteAtOnceAndGetsNoHint)
{
    const Trap trap = FindTrap();
    ASSERT_NE(trap.level, 0) << "no dead end found by random play";
    StartPractice("10 key h\n20 key u\n100000 close\n");
    std::copy(trap.board.begin(), trap.board.end(), &gs.board[0][0]);
    gs.cursorCol = gs.prevCursorCol = static_cast<uint8_t>(trap.col);
    gs.cursorRow = gs.prevCursorRow = static_cast<uint8_t>(trap.row);
    DrawPracticePanel();
    const std::vector<uint8_t> keys = KeyBox();
    ComputeTargets();
    MakeJump(trap.slot);
    const std::vector<uint8_t> deadEnd = KeyBox();
    EXPECT_NE(deadEnd, keys) << "the dead end's note is not shown";
    const GameState inDeadEnd = gs;
    CursorInput();   // h
    EXPECT_EQ(gs.cursorCol, inDeadEnd.cursorCol);
    EXPECT_EQ(gs.cursorRow, inDeadEnd.cursorRow);
    EXPECT_EQ(practiceCounts.hints, 0);
    EXPECT_EQ(TakeHintSlot(), 0);
    EXPECT_EQ(KeyBox(), deadEnd);
    CursorInput();   // u
    EXPECT_EQ(KeyBox(), keys);
    EXPECT_EQ(std::vector<int16_t>(&gs.board[0][0], &gs.board[0][0] + 49), trap.board);
    EXPECT_EQ(practiceCounts.undos, 1);
}

// A hint moves the frame to a ball with a safe jump and the target
// selection offers that jump first: Enter takes it.
TEST_F(PracticeTest, TheHintsTargetIsOfferedFirstAndEnterTakesIt)
{
    StartPractice("10 key h\n20 key enter\n100000 close\n");
    ShippedBoard(1, gs.board);
    CursorInput();
    SafeJump hint;
    ASSERT_TRUE(FindSafeJump(gs.board, 1, 1, hint));
    EXPECT_EQ(gs.cursorCol, hint.col);
    EXPECT_EQ(gs.cursorRow, hint.row);
    EXPECT_EQ(practiceCounts.hints, 1);
    int16_t expected[7][7];
    std::copy(&gs.board[0][0], &gs.board[0][0] + 49, &expected[0][0]);
    int tc = 0, tr = 0;
    ASSERT_TRUE(JumpTarget(expected, hint.col, hint.row, hint.slot, tc, tr));
    expected[hint.col][hint.row] = CellEmpty;
    expected[tc][tr] = CellBlock;
    ComputeTargets();
    SelectTargetAndMove();
    EXPECT_TRUE(std::equal(&gs.board[0][0], &gs.board[0][0] + 49, &expected[0][0]));
    EXPECT_EQ(gs.score, 5);
}

// The practice keys, from the cursor's wait and from a target offered,
// and restarts as often as wanted; the clock stands all the while.
TEST_F(PracticeTest, KeysReachPracticeFromBothWaitsAndTheClockStands)
{
    WriteLevel(1, {"2.....", "......", "......", "......", "......", ".....1"});
    StartPractice("10 key enter\n3000 key backspace\n6000 key r\n9000 key code:26\n12000 key code:25\n"
                  "15000 key n\n18000 key n\n100000 close\n");
    gs.level = 0;
    EnterLevel();
    const int16_t time = gs.timeLeft;
    gs.cursorCol = gs.cursorRow = 1;
    ComputeTargets();
    SelectTargetAndMove();   // enter: the 2 jumps down
    EXPECT_EQ(gs.board[1][3], CellBlock);
    for (const int16_t wanted : {int16_t{2}, CellBlock, int16_t{2}, CellBlock}) {   // Backspace, r, Ctrl+Z, Ctrl+Y
        gs.cursorCol = gs.cursorRow = 1;
        ComputeTargets();
        SelectTargetAndMove();   // a take-back key ends the offer
        CursorInput();
        EXPECT_EQ(gs.board[1][1] == 2 ? 2 : gs.board[1][3], wanted);
    }
    for (int restart = 0; restart < 2; ++restart) {
        CursorInput();
        EXPECT_EQ(gs.board[1][1], 2) << "restart " << restart;
        EXPECT_EQ(gs.board[1][3], CellEmpty);
        EXPECT_FALSE(gs.gameOver);
    }
    EXPECT_EQ(gs.timeLeft, time);
    EXPECT_EQ(gs.level, 1);
}

}  // namespace
