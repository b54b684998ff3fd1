// One game, turn after turn, from level 1 on the screen to its end screen.
#pragma once

void GameLoop();

// Called after every turn when set; the game never sets it. The soak test
// checks the game state's invariants here.
extern void (*afterTurnHook)();
