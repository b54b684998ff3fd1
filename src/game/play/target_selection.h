// The second half of a turn: the targets of the ball under the cursor are
// highlighted in turn; a confirmed one is jumped to.
#pragma once

void SelectTargetAndMove();

// The ball under the cursor jumps to target slot k: board, points and
// screen; in practice the state before it is kept for a take-back.
void MakeJump(int k);
