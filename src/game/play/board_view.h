// Tells the platform that the play screen waits for a command, so that a
// touch screen can turn a tap on the board into keys (BoardShown).
#pragma once

// `slot` is the highlighted target (1..4), 0 while the cursor waits.
void TellBoardWaiting(int slot);
