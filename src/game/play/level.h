// Entering a level (the next one, or the same again after 'n') and the
// test that the board is cleared.
#pragma once

void EnterLevel();
void CheckLevelSolved();
