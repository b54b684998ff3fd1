// The page's board worker: the generator alone, compiled for a Web Worker
// (js/board_worker.js drives it), so that the page's main thread never
// makes a board. One call makes one level of a set.
#include <emscripten.h>

#include <cstdint>

#include "game/puzzles/puzzle_set.h"

namespace {

int16_t made[7][7];

}  // namespace

// Level `level` of the set of the seed high:low; its cells [col][row] as 7 x 7.
extern "C" EMSCRIPTEN_KEEPALIVE const int16_t* web_make_board(uint32_t low, uint32_t high, int level)
{
    MakePuzzleLevel((static_cast<uint64_t>(high) << 32) | low, level, made);
    return &made[0][0];
}
