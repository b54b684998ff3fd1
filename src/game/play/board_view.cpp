// Where the play screen waits, told to the platform for taps on the board.
#include "game/play/board_view.h"

#include "game/screen/play_screen.h"
#include "game/state/game_state.h"
#include "platform/platform.h"

void TellBoardWaiting(int slot)
{
    // Every driver other than EGA is described as a 320 x 200 screen.
    const bool ega = gs.graphDriver == DriverEga;
    BoardView view;
    view.left = CellPictureX(1);
    view.top = CellPictureY(1);
    // Measured from cell 1 to cell 2, so a gap between cell pictures counts as part of the cell.
    view.cellWidth = CellPictureX(2) - view.left;
    view.cellHeight = CellPictureY(2) - view.top;
    view.screenWidth = ega ? 640 : 320;
    view.screenHeight = ega ? 350 : 200;
    view.cursorCol = gs.cursorCol;
    view.cursorRow = gs.cursorRow;
    if (slot != 0) {
        view.targetCol = gs.targetCol[slot];
        view.targetRow = gs.targetRow[slot];
        // Slots 1 to 4 move to indexes 0 to 3; a closed slot goes across as 0, 0.
        for (int k = 1; k <= 4; ++k) {
            view.targetCols[k - 1] = gs.targetCol[k];
            view.targetRows[k - 1] = gs.targetRow[k];
        }
    }
    BoardShown(view);
}
