// The pictures that close a game, over the middle of the board, with their
// sound. The game loop shows the high-score screen after either.
#pragma once

void GameOverScreen();  // lost: game-over picture and falling sound
void GameWonScreen();   // after the last level: the fanfare, then a key
