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

// Which codes are balls, for every rule below: any code but empty and
// block. Codes outside 1 to 8 come only from an edited file; they jump by
// their value as the arithmetic says (a negative one the other way round,
// one of 6 or more never lands on the board).
bool IsBall(int16_t code);

// The landing cell of the code at (col, row) jumping in `slot`: true when
// it lies on the board and is empty. Any code is taken as a distance. The
// target is checked to lie on the board before its cell is read, whatever
// the code.
bool JumpTarget(const int16_t board[7][7], int col, int row, int slot, int& targetCol, int& targetRow);

// CountMoves' rule: the number of open (ball, direction) pairs. Zero means
// a dead end. It counts exactly the targets ListTargets would offer.
int CountOpenMoves(const int16_t board[7][7]);

// ComputeTargets' rule: clears slots 1..4, then, when the cell holds a
// ball, fills each slot whose target is open. An empty slot holds 0 in
// both arrays.
void ListTargets(const int16_t board[7][7], int col, int row, int16_t targetCol[5], int16_t targetRow[5]);

// CheckLevelSolved's rule: a ball is left when some cell holds one.
bool BallLeft(const int16_t board[7][7]);
