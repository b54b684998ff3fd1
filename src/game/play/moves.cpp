// The move rule on the running game: dead ends and the cursor ball's targets.
#include "game/play/moves.h"

#include "game/play/move_rules.h"
#include "game/sound/notes.h"
#include "game/state/game_state.h"

void CountMoves()
{
    if (CountOpenMoves(gs.board) != 0)
        return;
    if (gs.levelRestarted && !gs.practice)
        gs.gameOver = 1;   // the second chance is used up
    else if (!gs.stuckWarned)
        DeadEndBeeps();
}

void ComputeTargets()
{
    if (gs.gameOver)
        return;
    ListTargets(gs.board, gs.cursorCol, gs.cursorRow, gs.targetCol, gs.targetRow);
}
