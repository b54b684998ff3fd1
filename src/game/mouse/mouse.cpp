// The mouse driver's motion and buttons turned into the game's commands.
#include "game/mouse/mouse.h"

#include "game/state/game_state.h"
#include "platform/input/key_codes.h"
#include "platform/platform.h"

namespace {

// With the centre at 320 and 96, an arrow comes at x 352 or more, x 288 or less, y 128 or more, or
// y 64 or less.
constexpr uint16_t CentreX = 320;
constexpr uint16_t CentreY = 96;
constexpr uint16_t RightAt = CentreX + 32;
constexpr uint16_t LeftAt = CentreX - 32;
constexpr uint16_t DownAt = CentreY + 32;
constexpr uint16_t UpAt = CentreY - 32;

// A press already made its command: nothing more until all buttons are up.
bool mouseLatch = false;

// There is room for one command only, so a later call in the same poll replaces the earlier one.
void MakeCommand(uint8_t code)
{
    gs.command = code;
    gs.mouseEvent = 1;
}

}  // namespace

void ResetMouseLatch() { mouseLatch = false; }

void MouseReset() { MouseDriverReset(); }

void MouseCentre() { MouseDriverSetPosition(CentreX, CentreY); }

void MouseRead() { MouseDriverRead(gs.mouseButtons, gs.mouseX, gs.mouseY); }

void MouseRecentreX()
{
    // The fresh read keeps the vertical travel collected so far, because setting x means passing y
    // along as well.
    MouseRead();
    MouseDriverSetPosition(CentreX, gs.mouseY);
}

void MouseRecentreY()
{
    MouseRead();
    MouseDriverSetPosition(gs.mouseX, CentreY);
}

void PollMouse()
{
    MouseRead();
    // Motion is ignored as well while a button is held after its press.
    if (!mouseLatch) {
        if (gs.mouseX >= RightAt) {
            MakeCommand(KeyRight);
            MouseRecentreX();
        }
        if (gs.mouseX <= LeftAt) {
            MakeCommand(KeyLeft);
            MouseRecentreX();
        }
        if (gs.mouseY >= DownAt) {
            MakeCommand(KeyDown);
            MouseRecentreY();
        }
        if (gs.mouseY <= UpAt) {
            MakeCommand(KeyUp);
            MouseRecentreY();
        }
    }
    // Has to come before the press tests, which need the latch open. Both buttons together match
    // neither test and leave the latch as it is.
    if (gs.mouseButtons == 0)
        mouseLatch = false;
    if (gs.mouseButtons == 1 && !mouseLatch) {
        mouseLatch = true;
        MakeCommand(1);
    }
    if (gs.mouseButtons == 2 && !mouseLatch) {
        MakeCommand(KeyEnter);
        mouseLatch = true;
    }
}
