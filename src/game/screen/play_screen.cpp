// Drawing the play screen: panels, board, numbers and the cursor frame.
#include "game/screen/play_screen.h"

#include "game/screen/graph.h"
#include "game/screen/number_text.h"
#include "game/screen/pictures.h"
#include "game/state/game_state.h"
#include "platform/platform.h"

namespace {

bool Ega() { return gs.graphDriver == DriverEga; }

// EGA: the active page becomes the hidden one, with the page on show
// blanked first; the finished screen is then shown in one step.
void StartPageFlip()
{
    const int shown = gs.visiblePage;
    SetVisualPage(shown);
    SetActivePage(shown);
    ClearDevice();
    // The pages are numbered 0 and 1: with page 0 on show, 1 - 0 makes page 1 active, and what is
    // drawn next stays unseen.
    SetActivePage(1 - shown);
    ClearDevice();
}

void DrawBoard()
{
    // The board is indexed column first. A code that is neither empty nor a block draws a ball, in
    // EGA the one for its row.
    for (int row = 1; row <= 6; ++row) {
        for (int col = 1; col <= 6; ++col) {
            const int16_t code = gs.board[col][row];
            if (code == CellBlock)
                PutPicture(CellPictureX(col), CellPictureY(row), blockPic);
            else if (code != CellEmpty)
                PutPicture(CellPictureX(col), CellPictureY(row), Ega() ? rowBallPic[row] : ballPic);
        }
    }
}

void DrawScores()
{
    // Both numbers pass through gs.numberText, so each must be drawn before the next is formed.
    if (Ega()) {
        SetColor(14);
        NumberText(gs.score);
        PadZeros();
        OutTextXY(36, 172, gs.numberText);
        NumberText(gs.hiScore[1]);
        PadZeros();
        OutTextXY(36, 242, gs.numberText);
        return;
    }
    SetColor(2);
    NumberText(gs.score);
    PadZeros();
    Bar(16, 94, 58, 102);
    OutTextXY(18, 95, gs.numberText);
    NumberText(gs.hiScore[1]);
    PadZeros();
    Bar(16, 134, 58, 142);
    OutTextXY(18, 135, gs.numberText);
}

}  // namespace

// Columns and rows count from 1: column 3 starts at 150 + 70 * 2 = 290 in EGA and at 75 + 35 * 2 =
// 145 in CGA.
int CellPictureX(int col) { return Ega() ? 150 + 70 * (col - 1) : 75 + 35 * (col - 1); }
int CellPictureY(int row) { return Ega() ? 4 + 57 * (row - 1) : 1 + 33 * (row - 1); }

void DrawCellFrame(int col, int row)
{
    if (Ega()) {
        const int x = 150 + 70 * (col - 1);
        const int y = 6 + 57 * (row - 1);
        Rectangle(x, y, x + 68, y + 52);
        Rectangle(x + 1, y + 1, x + 67, y + 51);
    } else {
        // Frames are as wide as the column step, so neighbours share an edge: column 1 ends at x =
        // 109, where column 2 begins.
        const int x = 74 + 35 * (col - 1);
        const int y = 33 * (row - 1);
        Rectangle(x, y, x + 35, y + 33);
    }
}

void DrawCursorFrame()
{
    // Erasing comes first: a shared CGA edge, or the whole frame when the cursor has not moved,
    // would otherwise be wiped after drawing.
    SetColor(0);
    DrawCellFrame(gs.prevCursorCol, gs.prevCursorRow);
    SetColor(Ega() ? 15 : 1);
    DrawCellFrame(gs.cursorCol, gs.cursorRow);
}

void DrawPlayScreen()
{
    ShowLevel(gs.level);
    ClearDevice();
    if (Ega()) {
        StartPageFlip();
        PutPicture(0, 0, leftPanelPic);
        PutPicture(570, 0, rightPanelPic);
    } else {
        PutPicture(0, 0, leftPanelPic);
        PutPicture(286, 2, rightPanelPic);
    }
    DrawBoard();
    DrawScores();
    if (Ega()) {
        // The flip waits for the finished board and numbers. The active page stays the same, so
        // the cursor frame lands on the page now on show.
        const int hidden = 1 - gs.visiblePage;
        SetVisualPage(hidden);
        gs.visiblePage = static_cast<uint8_t>(hidden);
    }
    DrawCursorFrame();
}
