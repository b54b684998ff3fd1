// One game, turn after turn, from level 1 on the screen to its end screen.
#pragma once

void GameLoop();
