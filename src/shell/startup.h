// The program from the start-up dialog to the return to the text screen.
#pragma once

#include <cstdint>

constexpr uint16_t HiddenCursorShape = 0x2607;

void HideTextCursor();
void AskConfiguration();
void RunProgram();
