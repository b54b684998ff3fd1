// The second half of a turn: a target picked and jumped to.
#include "game/play/target_selection.h"

#include <algorithm>

#include "game/play/board_view.h"
#include "game/play/commands.h"
#include "game/play/countdown.h"
#include "game/play/practice.h"
#include "game/play/undo_history.h"
#include "game/screen/graph.h"
#include "game/screen/number_text.h"
#include "game/screen/pictures.h"
#include "game/screen/play_screen.h"
#include "game/state/game_state.h"
#include "platform/platform.h"

namespace {

bool Ega() { return gs.graphDriver == DriverEga; }

bool NoTargets()
{
    // Slots run from 1 to 4, and a column of 0 marks a slot without a target.
    for (int k = 1; k <= 4; ++k)
        if (gs.targetCol[k] != 0)
            return false;
    return true;
}

// Returns false when the countdown ran out while a target was highlighted.
bool OfferTarget(int k)
{
    const int col = gs.targetCol[k];
    const int row = gs.targetRow[k];
    SetColor(Ega() ? 14 : 2);
    DrawCellFrame(col, row);
    TellBoardWaiting(k);
    bool keyWaiting = false;
    do {
        CountdownTick();
        if (gs.timeLeft == 0)
            return false;   // the highlight stays on the screen
        keyWaiting = KeyPressed();
    } while (!keyWaiting && !gs.mouseEvent);
    if (keyWaiting)
        gs.command = ReadKey();
    // The buttons are looked at after the key, so a button's command wins when both came in the
    // same round.
    if (gs.mouseButtons == 1)
        gs.command = KeyEnter;
    if (gs.mouseButtons == 2)
        gs.command = KeySpace;
    // A first byte of 0 announces an extended key, whose code takes a second read.
    if (gs.command == 0)
        gs.extendedKey = ReadKey();
    if (gs.mouseEvent) {
        gs.mouseEvent = 0;
        gs.extendedKey = gs.command;
        const bool button = Ega() ? (gs.mouseButtons == 1 || gs.mouseButtons == 2) : gs.mouseButtons == 1;
        // An event without an accepted button becomes NoCommand: EGA then stays on this target,
        // while CGA steps on.
        if (!button)
            gs.command = NoCommand;
    }
    // SelectionEnds looks for handed-over keys in extendedKey, so these are copied there to end
    // the selection.
    if (gs.command == 's' || gs.command == 'l' || gs.command == 'n' || (gs.practice && IsPracticeKey(gs.command)))
        gs.extendedKey = gs.command;
    SetColor(0);
    DrawCellFrame(col, row);
    if (!Ega())
        DrawCursorFrame();   // neighbouring CGA frames share their lines
    return true;
}

bool SelectionEnds()
{
    return gs.command == KeyEnter || IsHandedOver(gs.extendedKey) || gs.command == KeyEsc;
}

}  // namespace

void MakeJump(int k)
{
    // The undo point is a copy of gs as it stands, so it has to be taken before the board and the
    // score change.
    if (gs.practice)
        NoteJumpForUndo();
    const int tc = gs.targetCol[k];
    const int tr = gs.targetRow[k];
    const int cc = gs.cursorCol;
    const int cr = gs.cursorRow;
    gs.board[cc][cr] = CellEmpty;
    gs.board[tc][tr] = CellBlock;
    gs.score = static_cast<int16_t>(gs.score + 5);
    NumberText(gs.score);
    PadZeros();
    if (Ega()) {
        SetColor(14);
        Bar(34, 170, 115, 187);
        OutTextXY(35, 172, gs.numberText);
    } else {
        SetColor(2);
        Bar(16, 94, 58, 102);
        OutTextXY(18, 95, gs.numberText);
    }
    PutPicture(CellPictureX(tc), CellPictureY(tr), blockPic);
    SetColor(0);
    const int x = CellPictureX(cc);
    const int y = Ega() ? CellPictureY(cr) : 33 * (cr - 1);
    if (Ega())
        Bar(x, y, x + 69, y + 56);
    else
        Bar(x, y, x + 35, y + 33);
    // The bar has just painted over the cell under the cursor, so its frame is drawn again.
    DrawCursorFrame();
    if (gs.practice) {
        PracticeBoardChanged();
        DrawPracticePanel();
    }
}

void SelectTargetAndMove()
{
    // Without a target the loop below would never call OfferTarget, so it would read no key and
    // could not end.
    if (gs.gameOver || NoTargets())
        return;
    // The loop adds one before it offers: a hint's slot 3 gives k = 2 here, and no hint gives 0,
    // so that slot 1 comes first.
    int k = gs.practice ? std::max(TakeHintSlot() - 1, 0) : 0;   // a hint's target is offered first
    // The first pass must step off slot 0 on EGA too, which takes a space.
    gs.command = KeySpace;
    do {
        // EGA steps on with space (or the right button) only; CGA with
        // every key that does not end the selection.
        if (!Ega() || gs.command == KeySpace)
            ++k;
        if (k == 5)
            k = 1;
        // An empty slot is passed without reading a key; the command is unchanged, so the next
        // pass steps again.
        if (gs.targetCol[k] != 0 && !OfferTarget(k))
            return;
    } while (!SelectionEnds());
    DrawCursorFrame();
    if (IsHandedOver(gs.extendedKey) || gs.command == KeyEsc)
        return;
    MakeJump(k);
}
