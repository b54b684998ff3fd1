// Menu icons in the sizes a desktop asks for, made from our one square icon.
#pragma once

#include <string>

// Writes `in` (a square PNG) as a size x size RGB PNG: enlarged by whole
// pixels, then smoothly reduced, as the window shows the game. False with a
// message.
bool MakeIcon(const std::string& in, int size, const std::string& out, std::string& error);
