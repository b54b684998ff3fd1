// The countdown, ticked by the time of day's second.
#include "game/play/countdown.h"

#include "game/mouse/mouse.h"
#include "game/screen/graph.h"
#include "game/screen/number_text.h"
#include "game/state/game_state.h"
#include "platform/platform.h"

namespace {

void DrawCountdown()
{
    const bool ega = gs.graphDriver == DriverEga;
    if (ega)
        Bar(50, 100, 99, 117);
    else
        Bar(25, 55, 50, 63);
    gs.timeLeft = static_cast<int16_t>(gs.timeLeft - 1);
    NumberText(gs.timeLeft);
    // Pads to three digits, so 7 is drawn as "007". The test also keeps the unsigned subtraction
    // from wrapping on longer text.
    if (gs.numberText.size() < 3)
        gs.numberText.insert(0, 3 - gs.numberText.size(), '0');
    SetColor(ega ? 14 : 2);
    if (ega)
        OutTextXY(51, 102, gs.numberText);
    else
        OutTextXY(26, 56, gs.numberText);
}

}  // namespace

void CountdownTick()
{
    uint16_t hour, minute, second, hundredths;
    GetTime(hour, minute, second, hundredths);
    // Tests only for a different second: if a wait skips from 10 to 13, one second comes off, not
    // three.
    if (second != gs.lastSecond) {
        gs.lastSecond = second;
        if (!gs.practice)   // practice's clock stands
            DrawCountdown();
    }
    // Polled on every call, not once a second, so motion is seen while a wait loops.
    if (gs.mouseEnabled == 1)
        PollMouse();
}
