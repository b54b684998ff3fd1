// The pictures that close a game, over the middle of the board, with their
// sound; then the high-score screen.
#pragma once

void GameOverScreen();  // lost: game-over picture and falling sound
void GameWonScreen();   // after the last level: the fanfare, then a key
