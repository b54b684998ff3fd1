// The one record that every part of the game shares. Operations read and
// write its fields directly; field names and widths are the game's design:
// 8-bit "char"/"bool"/"byte" fields are uint8_t, the 16- and 32-bit numbers
// keep their widths (arithmetic on them wraps at those widths, which C++20
// defines for narrowing conversions).
#pragma once

#include <cstdint>
#include <string>

#include "game/state/language.h"

constexpr int16_t CellEmpty = 0;
constexpr int16_t CellBlock = 9;
constexpr int HighScoreCount = 10;
constexpr int MaxNameLength = 15;

// Command code meaning "nothing pending" (the typed letter A gives it too).
constexpr uint8_t NoCommand = 'A';

struct GameState {
    uint8_t extendedKey = 0;
    uint8_t command = 0;
    uint8_t lastKey = 0;
    int16_t board[7][7] = {};      // [column 1..6][row 1..6]; index 0 unused
    int16_t targetCol[5] = {};     // slots 1..4: down, up, right, left
    int16_t targetRow[5] = {};
    int32_t hiScore[HighScoreCount + 1] = {};
    std::string hiName[HighScoreCount + 1];   // at most MaxNameLength bytes
    std::string rankText;          // at most 10 bytes
    std::string numberText;        // at most 10 bytes
    uint8_t mouseEvent = 0;
    uint8_t gameWon = 0;
    uint8_t cursorCol = 0;
    uint8_t cursorRow = 0;
    uint8_t prevCursorRow = 0;
    uint8_t prevCursorCol = 0;
    uint8_t level = 0;
    uint8_t levelRestarted = 0;
    uint8_t stuckWarned = 0;
    uint8_t gameOver = 0;
    uint8_t quitRequested = 0;
    int16_t score = 0;
    int16_t timeLeft = 0;
    int16_t noteFreq = 0;
    int16_t graphDriver = 0;
    int16_t graphMode = 0;
    int16_t newRank = 0;
    int16_t mouseEnabled = 0;
    uint16_t mouseX = 0;
    uint16_t mouseY = 0;
    uint16_t mouseButtons = 0;
    uint16_t lastSecond = 0;
    uint8_t visiblePage = 0;
    Language language = Language::German;   // chosen at start, never traced
    uint8_t practice = 0;          // practice: no clock, no table, undo and hints; chosen at start

    bool operator==(const GameState&) const = default;
};

// Screen kinds as the start-up dialog sets graphDriver.
constexpr int16_t DriverCga = 1;
constexpr int16_t DriverEga = 3;

extern GameState gs;

// Back to the program-start state (all zero). Tests use it between cases.
void ResetGameState();

// Decimal text of a value, no leading zeros, "-" when negative.
std::string DecimalText(int32_t value);
