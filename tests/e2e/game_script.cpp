// The input script of a player who follows the solver's solutions.
#include "game_script.h"

#include <cstdlib>
#include <stdexcept>

#include "game/play/level_file.h"
#include "game/play/move_rules.h"
#include "game/puzzles/solver.h"

void GameScript::Line(const std::string& event, int after)
{
    t_ += after;
    text_ += std::to_string(t_) + " " + event + "\n";
}

void GameScript::Key(const std::string& key, int after) { Line("key " + key, after); }

void GameScript::Step(int dCol, int dRow)
{
    const char* direction = dCol > 0 ? "right" : dCol < 0 ? "left" : dRow > 0 ? "down" : "up";
    if (input_ == ScriptInput::Pad) {
        Pad(direction);
        return;
    }
    if (input_ != ScriptInput::Mouse) {
        Key(direction);
        return;
    }
    Line("mouse move " + std::to_string(dCol * 32) + " " + std::to_string(dRow * 32), 120);
}

void GameScript::Confirm()
{
    if (input_ == ScriptInput::Pad) {
        Pad("a");
        return;
    }
    if (input_ != ScriptInput::Mouse) {
        Key("enter");
        return;
    }
    Line("mouse press left", 120);
    Line("mouse release left", 60);
}

void GameScript::NextTarget()
{
    if (input_ == ScriptInput::Pad) {
        Pad("x");
        return;
    }
    if (input_ != ScriptInput::Mouse) {
        Key("space");
        return;
    }
    Line("mouse press right", 120);
    Line("mouse release right", 60);
}

// A command that changes nothing, so that the targets of the cell under
// the cursor are offered (Enter, or a left click, ends the cursor wait).
void GameScript::WakeOnTheSameCell() { Confirm(); }

// A tap at the middle of a cell, in thousandths of the screen.
void GameScript::Tap(int col, int row, int after)
{
    const int x = ega_ ? (185 + 70 * (col - 1)) * 1000 / 640 : (92 + 35 * (col - 1)) * 1000 / 320;
    const int y = ega_ ? (32 + 57 * (row - 1)) * 1000 / 350 : (17 + 33 * (row - 1)) * 1000 / 200;
    Line("tap " + std::to_string(x) + " " + std::to_string(y), after);
}

// A tap on the ball, time for its walk, a tap on the target, time for its
// steps and the jump.
void GameScript::TapMove(int col, int row, int toCol, int toRow, int targetsBefore)
{
    constexpr int StepMs = 250;
    Tap(col, row, 120);
    Pause(StepMs * (std::abs(col - col_) + std::abs(row - row_) + 1));
    Tap(toCol, toRow, 0);
    Pause(StepMs * (targetsBefore + 1));
    col_ = col;
    row_ = row;
}

int GameScript::PlayLevel(int16_t board[7][7], const char* snapAfterFirstJump)
{
    const Analysis analysis = AnalyseBoard(board);
    if (!analysis.solvable)
        throw std::runtime_error("a shipped level cannot be cleared");
    for (const Move& move : analysis.solution) {
        if (input_ == ScriptInput::Taps) {
            int16_t targetCol[5], targetRow[5];
            ListTargets(board, move.col, move.row, targetCol, targetRow);
            int before = 0;
            for (int slot = 1; slot < move.slot; ++slot)
                before += targetCol[slot] != 0;
            TapMove(move.col, move.row, move.toCol, move.toRow, before);
            board[move.col][move.row] = 0;
            board[move.toCol][move.toRow] = 9;
            continue;
        }
        if (move.col == col_ && move.row == row_)
            WakeOnTheSameCell();
        while (col_ != move.col) {
            const int d = move.col > col_ ? 1 : -1;
            Step(d, 0);
            col_ += d;
        }
        while (row_ != move.row) {
            const int d = move.row > row_ ? 1 : -1;
            Step(0, d);
            row_ += d;
        }
        // The open targets are offered in slot order, the first at once.
        int16_t targetCol[5], targetRow[5];
        ListTargets(board, move.col, move.row, targetCol, targetRow);
        for (int slot = 1; slot < move.slot; ++slot)
            if (targetCol[slot] != 0)
                NextTarget();
        Confirm();
        if (snapAfterFirstJump) {
            Snap(snapAfterFirstJump, JumpMs);
            snapAfterFirstJump = nullptr;
        }
        board[move.col][move.row] = 0;
        board[move.toCol][move.toRow] = 9;
    }
    return static_cast<int>(analysis.solution.size());
}

int GameScript::PlayAllLevels(const char* snapAfterFirstJump)
{
    int moves = 0;
    for (int level = 1; level <= 19; ++level) {
        int16_t board[7][7] = {};
        ReadBoardFile("Level." + std::to_string(level), board);
        moves += PlayLevel(board, level == 1 ? snapAfterFirstJump : nullptr);
        PauseForFanfare();   // the next level comes with a fanfare
    }
    return moves;
}
