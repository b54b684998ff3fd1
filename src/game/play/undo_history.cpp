#include "game/play/undo_history.h"

#include <vector>

namespace {

struct UndoPoint {
    GameState state;
    int jumps = 0;
};

std::vector<UndoPoint> undoStack;
std::vector<UndoPoint> redoStack;

UndoPoint Current() { return {gs, practiceCounts.jumps}; }

// Only what a jump changes comes back; the machine's side of the state
// (keys, mouse, clock, shown page, the table) stays as it is now.
void Restore(const UndoPoint& point)
{
    const GameState& s = point.state;
    std::copy(&s.board[0][0], &s.board[0][0] + 49, &gs.board[0][0]);
    std::copy(std::begin(s.targetCol), std::end(s.targetCol), gs.targetCol);
    std::copy(std::begin(s.targetRow), std::end(s.targetRow), gs.targetRow);
    gs.cursorCol = s.cursorCol;
    gs.cursorRow = s.cursorRow;
    gs.prevCursorCol = s.prevCursorCol;
    gs.prevCursorRow = s.prevCursorRow;
    gs.score = s.score;
    gs.stuckWarned = s.stuckWarned;
    gs.numberText = s.numberText;
    practiceCounts.jumps = point.jumps;
}

// From one stack to the other, leaving the present state on the other.
bool Step(std::vector<UndoPoint>& from, std::vector<UndoPoint>& to)
{
    if (from.empty())
        return false;
    to.push_back(Current());
    Restore(from.back());
    from.pop_back();
    return true;
}

}  // namespace

PracticeCounts practiceCounts;

void ClearUndoHistory()
{
    undoStack.clear();
    redoStack.clear();
    practiceCounts.jumps = 0;
}

void NoteJumpForUndo()
{
    undoStack.push_back(Current());
    redoStack.clear();
    ++practiceCounts.jumps;
}

bool TakeBackJump()
{
    if (!Step(undoStack, redoStack))
        return false;
    ++practiceCounts.undos;
    return true;
}

bool RedoJump() { return Step(redoStack, undoStack); }
