// One game, turn after turn, then its end screen and the table.
#include "shell/game_loop.h"

#include "game/play/cursor_input.h"
#include "game/play/level.h"
#include "game/play/moves.h"
#include "game/play/target_selection.h"
#include "game/scores/high_score_screen.h"
#include "game/screen/end_screens.h"
#include "game/screen/play_screen.h"
#include "game/state/game_state.h"
#include "platform/platform.h"
#include "shell/game_records.h"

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
    GameInPlay(true);
    BeginRecordedGame();
    DrawCursorFrame();
    do {
        Turn();
        NoteRecordedTurn();
        if (afterTurnHook)
            afterTurnHook();
    } while (gs.timeLeft != 0 && !gs.gameOver && !gs.gameWon);
    if (gs.gameWon)
        GameWonScreen();
    else
        GameOverScreen();
    GameInPlay(false);
    ShowLevel(0);   // the page's status line no longer names a level while the table shows
    EndRecordedGame();
    HighScoreAfterGame();
    GameEnded(TALVORO_VERSION, gs.score, gs.newRank < HighScoreCount ? gs.hiName[gs.newRank] : "");
}
