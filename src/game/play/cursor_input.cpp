// The first half of a turn: one command, carried out.
#include "game/play/cursor_input.h"

#include "game/play/board_view.h"
#include "game/play/commands.h"
#include "game/play/countdown.h"
#include "game/play/level.h"
#include "game/play/practice.h"
#include "game/play/saved_game.h"
#include "game/screen/play_screen.h"
#include "game/sound/notes.h"
#include "game/state/game_state.h"
#include "platform/platform.h"

namespace {

// Returns false when the countdown ran out while waiting.
bool WaitForCommand()
{
    TellBoardWaiting(0);
    bool keyWaiting = false;
    do {
        CountdownTick();
        // Tested right after the tick, so an expired clock wins over a key pressed in the same
        // round.
        if (gs.timeLeft == 0)
            return false;
        keyWaiting = KeyPressed();
    } while (!keyWaiting && !gs.mouseEvent);
    if (keyWaiting)
        gs.command = ReadKey();   // replaces a mouse command of the same wait
    return true;
}

void MoveCursor(uint8_t direction)
{
    // Stored before the edge tests: at an edge the old and the new position come out the same.
    gs.prevCursorCol = gs.cursorCol;
    gs.prevCursorRow = gs.cursorRow;
    if (direction == KeyUp && gs.cursorRow > 1)
        --gs.cursorRow;
    if (direction == KeyDown && gs.cursorRow < 6)
        ++gs.cursorRow;
    if (direction == KeyRight && gs.cursorCol < 6)
        ++gs.cursorCol;
    if (direction == KeyLeft && gs.cursorCol > 1)
        --gs.cursorCol;
}

// A code can arrive in either field: from this turn's wait or handed over by the target selection.
bool Given(uint8_t code) { return gs.command == code || gs.extendedKey == code; }

}  // namespace

void CursorInput()
{
    if (gs.gameOver)
        return;
    if (gs.command == KeyEsc) {   // left over from the target selection
        gs.gameOver = 1;
        return;
    }
    // A code already in extendedKey is a command waiting to be carried out, so no new one is
    // awaited.
    if (gs.extendedKey == 0) {
        // When the time runs out, gameOver stays as it was; timeLeft at 0 is the only sign left
        // for the caller.
        if (!WaitForCommand())
            return;
        if (gs.command == KeyEsc) {
            gs.gameOver = 1;
            return;
        }
    }
    // Command 0 announces a key of two codes; the second is fetched below, unless a direction was
    // handed over in extendedKey.
    if (gs.mouseEvent || gs.command == 0 || IsDirection(gs.extendedKey)) {
        KeyClick();
        if (gs.command == 0 && !IsDirection(gs.extendedKey))
            gs.command = ReadKey();   // the second code of the key
        if (IsDirection(gs.command))
            MoveCursor(gs.command);
        if (IsDirection(gs.extendedKey))
            MoveCursor(gs.extendedKey);
    }
    // A mouse button lands here too: its code moves nothing, the frame is drawn again and the code
    // is dropped.
    if (gs.mouseEvent || IsDirection(gs.command) || IsDirection(gs.extendedKey)) {
        DrawCursorFrame();
        gs.command = NoCommand;
    }
    if (Given('s') && !gs.practice)
        SaveGame();
    if (Given('l') && !gs.practice)
        LoadGame();
    // Outside practice a level can be restarted once; EnterLevel clears the flag when the next
    // level begins.
    if (Given('n') && (!gs.levelRestarted || gs.practice)) {
        gs.levelRestarted = 1;
        // The key may have come in extendedKey, but EnterLevel looks at gs.command alone. Without
        // this line it would go on to the next level.
        gs.command = 'n';
        EnterLevel();
        DrawPlayScreen();
        if (gs.practice)
            DrawPracticePanel();
    }
    if (gs.practice)
        PracticeCommand();
    // Cleared last, because the tests above and PracticeCommand read these fields.
    gs.command = NoCommand;
    gs.extendedKey = 0;
    gs.mouseEvent = 0;
}
