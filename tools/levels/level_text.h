// The texts the level tool reads and writes besides level files: the row
// distance table, saved games, the strict form of a shipped level file and
// the one-line board pictures used in the level notes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// levels/row_distances.txt: '#' lines are comments, then one distance per
// row, rows 1..6. Fills distances[1..6]; false with `error` set otherwise.
bool ReadRowDistances(const std::string& path, int distances[7], std::string& error);

// The board of a saved game: four numbers (restart flag, time, score,
// level), then the cells column by column.
void ReadSavedGameBoard(const std::string& path, int16_t board[7][7]);

// What is wrong with a level file's exact form: 36 lines, each a decimal
// number without padding and a CR LF, nothing else. Empty when all is well.
std::vector<std::string> LevelFormatFaults(const std::vector<uint8_t>& bytes);

// The level file of a board, in that exact form.
std::string LevelFileText(const int16_t board[7][7]);

// A board as six rows of six characters joined by '/': '.' empty,
// '#' block, a digit for a ball. Codes outside 0..9 show as '?'.
std::string BoardPicture(const int16_t board[7][7]);

// The reverse of BoardPicture ('?' not allowed). False when malformed.
bool ParseBoardPicture(std::string_view picture, int16_t board[7][7]);
