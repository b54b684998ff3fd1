// A tap on the board walked in keys, one per wait of the game.
#include "platform/input/board_touch.h"

#include "platform/input/key_codes.h"

namespace {

// An arrow never ends a walk: even the step that lands on the goal cell leaves `last` false,
// because Enter still has to follow there.
BoardKey ArrowKey(uint8_t code) { return {code, true, false}; }

bool OfferedTarget(const BoardView& view, int col, int row)
{
    // Cells count from 1, so a target slot with column 0 can match no tap.
    for (int k = 0; k < 4; ++k)
        if (view.targetCols[k] == col && view.targetRows[k] == row && col != 0)
            return true;
    return false;
}

}  // namespace

std::optional<BoardKey> NextBoardKey(const BoardView& view, int col, int row)
{
    // The tests run from the nearest finish to the farthest. With the cursor at column 2, row 5,
    // nothing selected and a tap on column 4, row 3, successive calls give Right, Right, Up, Up
    // and then Enter.
    const bool selecting = view.targetCol != 0;
    if (selecting && col == view.targetCol && row == view.targetRow)
        return BoardKey{KeyEnter, false, true};
    if (selecting && OfferedTarget(view, col, row))
        return BoardKey{KeySpace, false, false};
    if (col < view.cursorCol)
        return ArrowKey(KeyLeft);
    if (col > view.cursorCol)
        return ArrowKey(KeyRight);
    if (row < view.cursorRow)
        return ArrowKey(KeyUp);
    if (row > view.cursorRow)
        return ArrowKey(KeyDown);
    if (!selecting)   // the cursor's own cell: take it up, its targets are offered
        return BoardKey{KeyEnter, false, true};
    return std::nullopt;
}

bool BoardCellAt(const BoardView& view, double x, double y, int& col, int& row)
{
    if (view.cellWidth <= 0 || view.cellHeight <= 0)
        return false;
    const double px = x * view.screenWidth - view.left;
    const double py = y * view.screenHeight - view.top;
    // Negative offsets must go before the cast, which rounds towards zero and would turn a point
    // just left of the board into column 1.
    if (px < 0 || py < 0)
        return false;
    // With cells 30 wide, an offset of 75 gives 2.5, cut to 2, so column 3.
    col = static_cast<int>(px / view.cellWidth) + 1;
    row = static_cast<int>(py / view.cellHeight) + 1;
    return col <= 6 && row <= 6;
}

std::optional<BoardKey> BoardWalk::Shown(const BoardView& view, int64_t now)
{
    view_ = view;
    seen_ = true;
    waiting_ = true;
    return Step(now);
}

std::optional<BoardKey> BoardWalk::Tap(double x, double y, int64_t now)
{
    int col = 0, row = 0;
    if (!seen_ || !BoardCellAt(view_, x, y, col, row))
        return std::nullopt;
    goal_ = true;
    goalCol_ = col;
    goalRow_ = row;
    goalTime_ = now;
    return Step(now);
}

std::optional<BoardKey> BoardWalk::Step(int64_t now)
{
    if (!goal_ || !waiting_)
        return std::nullopt;
    // The age counts from the tap or the last key pushed, so a long walk does not run out while
    // the board keeps waiting.
    if (now - goalTime_ > GoalLifetimeMs) {
        goal_ = false;
        return std::nullopt;
    }
    const auto key = NextBoardKey(view_, goalCol_, goalRow_);
    if (!key || key->last)
        goal_ = false;
    if (key) {
        waiting_ = false;   // one key per wait
        goalTime_ = now;
    }
    return key;
}
