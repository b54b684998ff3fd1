// The main loop: start-up after the dialog, then title and game until the
// player leaves.
#include "shell/main_loop.h"

#include "base/atomic_file.h"
#include "base/data_file.h"
#include "game/mouse/mouse.h"
#include "game/play/level.h"
#include "game/play/practice.h"
#include "game/play/saved_game.h"
#include "game/puzzles/hint.h"
#include "game/scores/high_score_file.h"
#include "game/screen/graph.h"
#include "game/screen/pictures.h"
#include "game/screen/play_screen.h"
#include "game/state/game_state.h"
#include "game/state/level_set.h"
#include "game/title/title_sequence.h"
#include "shell/game_loop.h"

void StartUpAfterDialog()
{
    // New files of saves a crash or kill cut short are of no more use.
    for (const char* name : {HighScoreFileName, SaveFileName})
        RemoveStaleTemporaryFiles(FindDataFile(SetFilePath(name)).value_or(SetFilePath(name)));
    ReadHighScores();
    findSafeJump = FindSafeJump;
    // Any value but 1 leaves the mouse untouched here.
    if (gs.mouseEnabled == 1) {
        MouseReset();
        MouseCentre();
    }
    LoadPictures();
}

// Clears what belongs to one game. Choices for the whole run, such as gs.practice, gs.language and
// gs.graphDriver, are left alone and carry over to the next game.
void ResetForNewGame()
{
    gs.command = NoCommand;
    gs.extendedKey = 0;
    gs.gameOver = 0;
    gs.cursorCol = 1;
    gs.cursorRow = 1;
    // The previous position starts equal to the current one, so a new game begins with no cursor
    // move pending from the last.
    gs.prevCursorCol = 1;
    gs.prevCursorRow = 1;
    gs.gameWon = 0;
    gs.level = 0;
    gs.score = 0;
    gs.timeLeft = 121;
    gs.quitRequested = 0;
    gs.stuckWarned = 0;
}

// Reads gs.graphDriver, so the driver must be settled before. EGA gets text size 2, any other
// driver 1.
void SetGameDrawingStyle()
{
    SetTextStyle(0, 0, gs.graphDriver == DriverEga ? 2 : 1);
    SetFillStyle(0, 0);
}

void MainLoop()
{
    // The reset at the top also clears quitRequested, so the condition at the bottom sees only a
    // request made during this round.
    do {
        ResetForNewGame();
        SetGameDrawingStyle();
        TitleSequence();
        // A quit during the title sequence skips the level and falls through to the loop's end.
        if (!gs.quitRequested) {
            EnterLevel();
            DrawPlayScreen();
            if (gs.practice)
                DrawPracticePanel();
            GameLoop();
        }
    } while (!gs.quitRequested);
}
