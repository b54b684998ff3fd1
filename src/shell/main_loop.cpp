#include "shell/main_loop.h"

#include "screen/graph.h"
#include "shell/game_state.h"
#include "title/title_sequence.h"

void StartUpAfterDialog() {}

void ResetForNewGame()
{
    gs.command = NoCommand;
    gs.extendedKey = 0;
    gs.gameOver = 0;
    gs.cursorCol = 1;
    gs.cursorRow = 1;
    gs.prevCursorCol = 1;
    gs.prevCursorRow = 1;
    gs.gameWon = 0;
    gs.level = 0;
    gs.score = 0;
    gs.timeLeft = 121;
    gs.quitRequested = 0;
    gs.stuckWarned = 0;
}

void MainLoop()
{
    do {
        ResetForNewGame();
        SetTextStyle(0, 0, gs.graphDriver == DriverEga ? 2 : 1);
        SetFillStyle(0, 0);
        TitleSequence();
    } while (!gs.quitRequested);
}
