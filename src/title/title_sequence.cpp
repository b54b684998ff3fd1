#include "title/title_sequence.h"

#include "platform/platform.h"
#include "screen/graph.h"
#include "shell/game_state.h"

// Until the title pictures and tunes exist: an empty screen that waits for
// the key that starts a game or, with Esc, ends the program.
void TitleSequence()
{
    ClearDevice();
    gs.lastKey = ReadKey();
    if (gs.lastKey == 27)
        gs.quitRequested = 1;
}
