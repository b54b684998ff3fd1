// The program from the start-up dialog back to the text screen.
#include "shell/startup.h"

#include <string_view>

#include "game/screen/graph.h"
#include "game/state/game_state.h"
#include "game/texts/texts.h"
#include "platform/platform.h"
#include "shell/main_loop.h"

namespace {

// Writes one dialog line; `gapBelow` leaves one empty screen line after it.
void DialogLine(std::string_view text, bool gapBelow)
{
    TextWrite(text);
    if (gapBelow)
        TextWrite("\n");
    TextWrite("\r\n");
}

// Reads codes until one is '1' or '2'; every other code is dropped.
uint8_t ReadOneOrTwo()
{
    do {
        gs.lastKey = ReadKey();
    } while (gs.lastKey != '1' && gs.lastKey != '2');
    return gs.lastKey;
}

}  // namespace

void HideTextCursor() { SetCursorShape(HiddenCursorShape); }

void AskConfiguration()
{
    HideTextCursor();
    TextClear();
    const auto& lines = Words().dialog;
    DialogLine(lines[0], true);
    DialogLine(lines[1], true);
    DialogLine(lines[2], false);
    DialogLine(lines[3], true);
    if (ReadOneOrTwo() == '1') {
        gs.graphDriver = DriverCga;
        gs.graphMode = 1;
    } else {
        gs.graphDriver = DriverEga;
        gs.graphMode = 1;
    }
    DialogLine(lines[4], false);
    DialogLine(lines[5], true);
    gs.mouseEnabled = ReadOneOrTwo() == '1' ? 1 : 0;
    OpenGraph(gs.graphDriver, gs.graphMode);
}

void RunProgram()
{
    AskConfiguration();
    StartUpAfterDialog();
    MainLoop();
    CloseGraph();
    TextMode();
}
