// Compares what the X server shows of the game's window with the screen
// fitted into the window's 4:3 area and black bars around it.
#pragma once

#include <SDL.h>

// Fills the visible page with every colour of the EGA palette in diagonal
// bands, so that a wrong scale or offset shows everywhere.
void PaintTestPattern();

// Adds a test failure unless the window is w x h and shows the fitted
// screen. Pumps SDL's events first, waiting for the size to arrive.
void ExpectWindowShows(SDL_Window* window, int w, int h);

// Pumps events until the window's real size is w x h (at most about a
// second); true when it got there.
bool WaitForWindowSize(SDL_Window* window, int w, int h);
