/*
 * Applies the rules of move_rules.h to gs: a dead end finishes a restarted game, and otherwise
 * beeps unless stuckWarned is set.
 */
#include "play/moves.h"

#include "game/game_state.h"
#include "play/move_rules.h"
#include "sound/notes.h"

void CountMoves()
{
    if (CountOpenMoves(gs.board) != 0)
        return;
    if (gs.levelRestarted)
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
