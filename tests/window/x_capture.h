// Reads back what the X server shows of an SDL window. Kept apart: X11's
// names clash with the game's.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

// The window's pixels as 0x00RRGGBB, row by row; false when the window is
// not an X11 one or the server gives no image.
bool CaptureWindow(SDL_Window* window, int& width, int& height, std::vector<uint32_t>& pixels);

// The window's size as the X server has it (SDL's own idea of it can
// differ); false when the window is not an X11 one.
bool RealWindowSize(SDL_Window* window, int& width, int& height);

// The size of the icon the window offers the desktop (_NET_WM_ICON);
// false when it has none.
bool WindowIconSize(SDL_Window* window, int& width, int& height);
