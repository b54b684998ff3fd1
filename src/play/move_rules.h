// The rule of the puzzle, in one place for the game, the level tool and the
// tests: a ball of distance d jumps exactly d cells down, up, right or left
// onto an empty cell of the board; what lies between does not matter.
// Boards are [column][row], both 1..6; index 0 is never a board cell.
#pragma once

#include <cstdint>

// Target slots, in the order the targets are offered to the player.
constexpr int SlotDown = 1;
constexpr int SlotUp = 2;
constexpr int SlotRight = 3;
constexpr int SlotLeft = 4;

// The unit step of a slot: down is +1 row, right is +1 column.
void SlotStep(int slot, int& colStep, int& rowStep);

// The landing cell of the code at (col, row) jumping in `slot`: true when
// it lies on the board and is empty. Any code is taken as a distance; which
// codes count as balls is the caller's rule (see below). The target is
// checked to lie on the board before its cell is read, whatever the code.
bool JumpTarget(const int16_t board[7][7], int col, int row, int slot, int& targetCol, int& targetRow);

// CountMoves' rule: the number of open (ball, direction) pairs, taking
// every code greater than 0 as a ball. Zero means a dead end.
int CountOpenMoves(const int16_t board[7][7]);

// ComputeTargets' rule: clears slots 1..4, then, unless the cell is empty
// or a block, fills each slot whose target is open. An empty slot holds 0
// in both arrays.
void ListTargets(const int16_t board[7][7], int col, int row, int16_t targetCol[5], int16_t targetRow[5]);

// CheckLevelSolved's rule: a ball is left when some cell is neither empty
// nor a block.
bool BallLeft(const int16_t board[7][7]);
