// The shipped boards, so that a made board is never one of them.
#include "game/puzzles/shipped_boards.h"

#include "game/state/game_state.h"

namespace {

// Rows 1..6 from the top, '/' between rows: '.' empty, '#' block, a digit a ball.
const char* const Pictures[ShippedLevelCount] = {
    ".1##1./######/3#..#3/######/######/.####.",
    "#.11.#/##..##/######/##33##/######/######",
    "1.##.1/.#22#./######/3##.#./.####./######",
    "######/.####./3#..#3/#.##.#/2#.##./.1##1.",
    ".####./2#22#2/##..##/..33../#.##.#/.####.",
    "###.##/#.###./#####3/##.###/.2..##/#111.1",
    "#1.###/#2#.##/.3##.#/#.3#3#/###.2#/#.1.##",
    "##.#.#/.#####/#.33##/.#####/#.#2#./#11.11",
    "#1.1.1/#.#2##/#3####/##3##./#2#.#2/#.#.#.",
    ".11.##/##..2./##3###/###3##/###2#./##.1.1",
    "###1##/#2#.#2/####3#/#.##../...22./#1.1.1",
    ".1.1##/#2#.##/3#..3#/3###.#/#.#2.#/#1.1.#",
    "##11.#/22..22/.#####/...#3#/##2#../##1.1#",
    "1.1.1#/.#2###/#3##.#/######/2#.#2#/1.1.1.",
    "##.1.1/#2#.#2/3#3.#./####3./#.#2#2/#1.1##",
    "1.111./22..22/#.####/#3##33/.####./..###.",
    ".1.1.1/###2#./##3.##/3.3.##/.#2#.#/11.11#",
    "#1.1.#/#.#2#2/#.##3#/##3#3./#2..22/##11.#",
    "#.11.1/22..2#/.##3##/#..#3./2#.#2./1.1.1#",
};

}  // namespace

// Needs a level from 1 to 19, as the index is not checked. Writes only columns and rows 1 to 6;
// whatever the caller had at index 0 stays.
void ShippedBoard(int level, int16_t board[7][7])
{
    const char* at = Pictures[level - 1];
    // The text runs row by row while the board is indexed column first. The outer at++ steps over
    // the '/', so each row starts 7 characters after the last: row 3 of level 1 starts at offset
    // 14 with '3', which makes board[1][3] = 3.
    for (int row = 1; row <= 6; row++, at++) {
        for (int col = 1; col <= 6; col++, at++)
            board[col][row] = *at == '.' ? CellEmpty : *at == '#' ? CellBlock : static_cast<int16_t>(*at - '0');
    }
}

// Compares the 36 playing cells and ignores index 0. A mirrored or turned copy of a shipped board
// does not count as the same; one differing cell ends the comparison with that level.
bool IsShippedBoard(const int16_t board[7][7])
{
    for (int level = 1; level <= ShippedLevelCount; level++) {
        int16_t shipped[7][7] = {};
        ShippedBoard(level, shipped);
        bool same = true;
        for (int col = 1; col <= 6 && same; col++) {
            for (int row = 1; row <= 6 && same; row++) same = shipped[col][row] == board[col][row];
        }
        if (same) return true;
    }
    return false;
}
