// Practice: the game without clock or table, with its own keys (take back,
// redo, hint), its note in the play screen's key box and the hint's
// target for the target selection. The game's rules stay as they are.
#pragma once

#include <cstdint>

// The keys of practice: u, Backspace and Ctrl+Z take back; r and Ctrl+Y
// redo; h and ? ask for a hint.
bool IsPracticeKey(uint8_t code);

// A jump of the board after which it can still be cleared.
struct SafeJump {
    int col = 0;
    int row = 0;
    int slot = 0;
};

// Set by the program (the solver ranks above play): finds a safe jump,
// one of the ball at (col, row) when it has one; false for a dead end.
// Never asked of a cleared board. Without it practice gives no hints.
extern bool (*findSafeJump)(const int16_t board[7][7], int col, int row, SafeJump& jump);

// Carries out a practice key of gs.command or gs.extendedKey.
void PracticeCommand();

// Practice's part of entering a level (a restart keeps the level's hints
// and take-backs) and of clearing one (the note says how it went).
void PracticeLevelEntered(bool restarted);
void PracticeLevelSolved();

// After the board changed: the note says whether a way out is left.
void PracticeBoardChanged();

// The slot the target selection offers first: the hint's, once, else 0.
int TakeHintSlot();

// The key box (and the standing time box) of the play screen in practice.
void DrawPracticePanel();
