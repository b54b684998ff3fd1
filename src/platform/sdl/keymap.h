// Turning the window's keyboard events into the codes the game reads: a
// character's code page 437 code, or 0 and a second code for a key without
// a character.
#pragma once

#include <cstdint>

#include "platform/input/cp437.h"
#include "platform/input/key_codes.h"

// A key press by its SDL key code and modifiers. Returns false for keys
// whose character arrives as text input instead (letters, digits, signs)
// and for keys the game has no code for. Ctrl+Z and Ctrl+Y give the
// control codes 26 and 25.
bool TranslateKeyDown(int32_t sdlKey, uint16_t sdlMod, KeyCode& out);
