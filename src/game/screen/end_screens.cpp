// The pictures and sounds that close a game, lost or won.
#include "game/screen/end_screens.h"

#include "game/screen/graph.h"
#include "game/screen/pictures.h"
#include "game/sound/notes.h"
#include "game/state/game_state.h"
#include "platform/platform.h"

namespace {

// Over board row 3, columns 3 and 4. The fill style is the erasing one the
// main loop set for the game.
void DrawEndPicture(const Picture& picture)
{
    if (gs.graphDriver == DriverEga) {
        Bar(290, 118, 429, 175);
        PutPicture(290, 118, picture);
    } else {
        Bar(145, 67, 208, 98);
        PutPicture(145, 67, picture);
    }
}

}  // namespace

void GameOverScreen()
{
    gs.command = NoCommand;
    DrawEndPicture(gameOverPic);
    GameOverSound();
    // A key that cut the sound short is taken; without one, no wait.
    if (KeyPressed())
        gs.lastKey = ReadKey();
}

void GameWonScreen()
{
    gs.command = NoCommand;
    DrawEndPicture(gameWonPic);
    AnyKeyWanted();
    FanfareSound();
    while (!KeyPressed()) {
    }
    gs.lastKey = ReadKey();
}
