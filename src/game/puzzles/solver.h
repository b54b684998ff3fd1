// Exhaustive search over the states of a board, memoised: a state is which
// balls are still in place and which cells are blocks (balls never move
// but to become blocks, so that fixes every cell). Moves come from the
// game's own rule (play/move_rules.h), exactly as the player gets them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct Move {
    int col = 0;
    int row = 0;
    int slot = 0;
    int toCol = 0;
    int toRow = 0;
};

struct Analysis {
    int balls = 0;
    bool solvable = false;
    std::vector<Move> solution;   // one winning move order
    uint64_t winningOrders = 0;   // distinct winning move sequences; saturates
    size_t endBoards = 0;         // distinct cleared boards: solutions that differ in where balls land
    double randomShare = 0;       // chance that uniformly random moves clear the board
    uint64_t fixedShare = 0;      // the same in whole numbers (of ShareOne), for decisions that
                                  // must come out alike in every build
    int firstMoves = 0;           // legal moves at the start
    int safeFirstMoves = 0;       // those after which the board can still be cleared
    size_t states = 0;            // states visited
};

constexpr uint64_t OrdersSaturated = UINT64_MAX;
constexpr uint64_t ShareOne = uint64_t{1} << 40;

Analysis AnalyseBoard(const int16_t board[7][7]);

// AnalyseBoard's fixedShare alone, the quicker for all it leaves out.
uint64_t RandomShareOf(const int16_t board[7][7]);

// The same within a count of work: the search stops once it has
// `maxStates` states and is then not complete. `states`: those it visited.
struct BoundedShare {
    uint64_t fixedShare = 0;
    bool complete = true;
    size_t states = 0;
};
BoundedShare RandomShareWithin(const int16_t board[7][7], size_t maxStates);

// "column 3, row 4: up to column 3, row 1"
std::string MoveText(const Move& move);
