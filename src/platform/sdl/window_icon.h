// The window's icon: the menu icon, built into the program.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

// The icon as RGBA bytes, row by row; false when it cannot be decoded.
bool DecodeWindowIcon(int& width, int& height, std::vector<uint8_t>& rgba);

// Gives the window the icon; without it the window keeps the system's.
void SetWindowIcon(SDL_Window* window);
