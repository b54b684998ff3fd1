// The boards of a puzzle set, made while the game goes on: natively a
// thread makes them in order of level from the first one asked for, and
// the game waits only for one not yet made; in the page a worker of the
// platform's makes them from the moment the set is chosen (in Node, which
// has none, each is made when its level is entered).
#pragma once

#include <cstdint>
#include <functional>

std::function<void(int level, int16_t board[7][7])> PuzzleBoardMaker(uint64_t seed);

// Each board made only when its level is entered, on the game's own thread:
// a replay that ends at level 2 makes two boards, not the set's every one.
void MakeBoardsWhenAsked();
