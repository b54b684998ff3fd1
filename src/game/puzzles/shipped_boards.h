// The shipped boards, for telling a generated board from them. A test
// holds this table to the files in levels/.
#pragma once

#include <cstdint>

constexpr int ShippedLevelCount = 19;

// Whether `board` holds exactly the cells of one of the shipped levels.
bool IsShippedBoard(const int16_t board[7][7]);

// The board of shipped level `level` (1..19).
void ShippedBoard(int level, int16_t board[7][7]);
