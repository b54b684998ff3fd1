// Practice's way back through a level: the play state before each jump,
// and the jumps taken back, to be made again until a new jump is made.
#pragma once

#include "game/state/game_state.h"

// What practice counts in a level: its jumps (taken back with them), and
// the hints and take-backs that helped, for the note at its end.
struct PracticeCounts {
    int jumps = 0;
    int hints = 0;
    int undos = 0;
    bool operator==(const PracticeCounts&) const = default;
};

extern PracticeCounts practiceCounts;

// A level entered or restarted: nothing to take back or to redo.
void ClearUndoHistory();
// Just before a jump: the state to come back to; a redo is no longer open.
void NoteJumpForUndo();
// Back to the state before the last jump (board, blocks, points, the
// level's jumps, the cursor frame); false at the level's start.
bool TakeBackJump();
// The jump taken back last made again; false when none is open.
bool RedoJump();
