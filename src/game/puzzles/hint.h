// The hint of practice: a jump after which the board can still be cleared,
// found by a depth-first search that stops at the first cleared board and
// remembers the states that lead nowhere.
#pragma once

#include <cstdint>

#include "game/play/practice.h"

// A safe jump, one of the ball at (col, row) when it has one; false when no
// jump leads to a cleared board (a dead end, or a cleared board).
bool FindSafeJump(const int16_t board[7][7], int col, int row, SafeJump& jump);

// Whether the board can still be cleared (a cleared one can).
bool Clearable(const int16_t board[7][7]);
