// The level files "Level.1" .. "Level.19": 36 numbers, one per line, row
// by row from the top row, each row from the left column.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/number_reader.h"

// Reads "Level." + level of the set being played (game/level_set.h) into
// gs.board: from the working directory for the shipped set.
// A missing file is run-time error 2, a bad number error 106.
void ReadLevelFile(int level);

// Reads the level file `path` into `board` (the level tool uses this), with
// the errors of ReadLevelFile; `kept`, when given, gets the file's bytes.
void ReadBoardFile(const std::string& path, int16_t board[7][7], std::vector<uint8_t>* kept = nullptr);

// Reads 36 cells row by row from `reader`, each the low 16 bits of its
// number; cells past the end of the text are empty.
void ReadBoardRows(TextReader& reader, int16_t board[7][7]);
