// How one game went, level by level, as the result to share shows it: each
// level cleared at the first try or after a restart, the level where the
// game ended, and those never reached. Watched from the game loop, turn
// after turn; it changes nothing the game does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/state/language.h"

enum class LevelMark { FirstTry, Restarted, EndedHere, NotReached };

struct GameRecord {
    int count = 19;                  // levels in the set
    std::vector<bool> restarted;     // [level], 1..count
    int level = 1;                   // the level played last (count + 1 once won)
    bool won = false;
    int32_t points = 0;
};

// A new record for a set of `count` levels.
GameRecord StartGameRecord(int count);
// After each turn: the level played and whether it was restarted (the
// game state's level, levelRestarted, score, gameWon).
void NoteTurn(GameRecord& record, int level, bool restarted, int32_t points, bool won);

int LevelsCleared(const GameRecord& record);
std::vector<LevelMark> LevelMarks(const GameRecord& record);

// The result to share: the game's name, the set's name (the day or seed),
// levels cleared, points, one mark per level and the link to the set;
// nothing of a board. Lines end in '\n'.
std::string ShareText(const GameRecord& record, Language language, const std::string& setName, const std::string& link);
