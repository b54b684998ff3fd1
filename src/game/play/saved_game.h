// The saved game "Savegame.dat": 40 lines of numbers, CR LF: the restart
// flag, the countdown, the score, the level, then the board column by
// column.
#pragma once

constexpr const char* SaveFileName = "Savegame.dat";

void SaveGame();
void LoadGame();
