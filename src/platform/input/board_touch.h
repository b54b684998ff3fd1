// A tap on the board as the keys the game reads. The game tells where it
// waits (BoardShown); a tap sets a goal cell, and each time the game waits
// on the board the next key towards it is pushed, one at a time, so the
// keyboard buffer never overflows and no key lands in another screen:
// arrows walk the cursor frame (column first), space steps the highlight
// to a tapped target of the selected ball, Enter jumps to the highlighted
// one (and, on the cursor's own cell, takes that cell up as Enter does). A
// new tap replaces the rest of a walk.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/platform.h"

struct BoardKey {
    uint8_t code = 0;
    bool extended = false;
    bool last = false;   // the goal is reached with this key
};

// The key that brings the game in `view` nearer to the cell (col, row);
// none when a target is offered and the tap is on the selected ball.
std::optional<BoardKey> NextBoardKey(const BoardView& view, int col, int row);

// The cell under a point of the screen (fractions 0..1 of its width and
// height), or false when the point is off the board.
bool BoardCellAt(const BoardView& view, double x, double y, int& col, int& row);

class BoardWalk {
public:
    // A goal not taken up by a board wait within this time is dropped: the
    // board has gone (a level ended, the title runs).
    static constexpr int64_t GoalLifetimeMs = 1500;

    // The game waits on the board now; returns the key to push, if any.
    std::optional<BoardKey> Shown(const BoardView& view, int64_t now);
    // The game read a key: its wait is over.
    void WaitOver() { waiting_ = false; }
    // A tap at (x, y), fractions of the screen; returns the key to push now
    // when the game is waiting.
    std::optional<BoardKey> Tap(double x, double y, int64_t now);

private:
    std::optional<BoardKey> Step(int64_t now);

    BoardView view_;
    bool seen_ = false;
    bool waiting_ = false;
    bool goal_ = false;
    int goalCol_ = 0, goalRow_ = 0;
    int64_t goalTime_ = 0;
};
