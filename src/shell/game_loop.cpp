#include "shell/game_loop.h"

#include "game/game_state.h"
#include "play/cursor_input.h"
#include "play/level.h"
#include "play/moves.h"
#include "play/target_selection.h"
#include "screen/end_screens.h"
#include "screen/play_screen.h"

namespace {

// A move that clears the board does not end its turn: the next level is
// entered at the start of the following one.
void Turn()
{
    CheckLevelSolved();
    if (gs.gameWon)
        return;
    CountMoves();
    CursorInput();
    ComputeTargets();
    SelectTargetAndMove();
}

}  // namespace

void (*afterTurnHook)() = nullptr;

void GameLoop()
{
    DrawCursorFrame();
    do {
        Turn();
        if (afterTurnHook)
            afterTurnHook();
    } while (gs.timeLeft != 0 && !gs.gameOver && !gs.gameWon);
    if (gs.gameWon)
        GameWonScreen();
    else
        GameOverScreen();
}
