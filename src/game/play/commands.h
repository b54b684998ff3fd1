// Command codes shared by cursor input and the target selection.
#pragma once

#include <cstdint>

#include "game/play/practice.h"
#include "game/state/game_state.h"
#include "platform/input/key_codes.h"

// The second codes of the arrow keys, which the mouse makes too.
inline bool IsDirection(uint8_t code)
{
    return code == KeyUp || code == KeyDown || code == KeyRight || code == KeyLeft;
}

// Keys that leave the target selection and are carried out by the next
// cursor command; in practice its own keys too.
inline bool IsHandedOver(uint8_t code)
{
    return IsDirection(code) || code == 's' || code == 'l' || code == 'n' || (gs.practice && IsPracticeKey(code));
}
