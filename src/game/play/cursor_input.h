// The first half of a turn: wait for one command (the countdown running)
// and carry it out: move the cursor, save, load, restart or end the game.
#pragma once

void CursorInput();
