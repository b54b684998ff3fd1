// The one game state every part of the game shares.
#include "game/state/game_state.h"

GameState gs;

void ResetGameState() { gs = GameState{}; }

std::string DecimalText(int32_t value) { return std::to_string(value); }
