// The main loop of the program.
#pragma once

// High scores, mouse and pictures, once the screen is open.
void StartUpAfterDialog();
// One game after the other, each after the title sequence, until the
// player leaves from the title screen.
void MainLoop();
// The fields of a new game, in the order the main loop sets them.
void ResetForNewGame();
// The text size and fill every game starts with on the open screen.
void SetGameDrawingStyle();
