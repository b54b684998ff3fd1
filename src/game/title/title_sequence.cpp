// The title sequence: pictures, table and tunes until a key.
#include "game/title/title_sequence.h"

#include "game/scores/high_score_file.h"
#include "game/scores/high_score_screen.h"
#include "game/screen/graph.h"
#include "game/screen/pictures.h"
#include "game/sound/notes.h"
#include "game/sound/tunes.h"
#include "game/state/game_state.h"
#include "platform/input/key_codes.h"
#include "platform/platform.h"

namespace {

void ReadTitleKey()
{
    gs.lastKey = ReadKey();
    if (gs.lastKey == KeyEsc)
        gs.quitRequested = 1;
}

// Once a key waits the screen keeps the page it shows.
void ShowPageUnlessKey(uint8_t page)
{
    if (KeyPressed())
        return;
    gs.visiblePage = page;
    SetVisualPage(page);
}

// Page 0: the title; page 1: the high scores, drawn while hidden.
void DrawEgaPages()
{
    SetActivePage(1);
    ClearDevice();
    gs.visiblePage = 1;
    SetVisualPage(1);
    SetActivePage(0);
    ClearDevice();
    PutPicture(0, 0, logoPic);
    PutPicture(0, 79, titlePic1);
    PutPicture(0, 175, titlePic2);
    gs.visiblePage = 0;
    SetVisualPage(0);
    SetActivePage(1);
    DrawHighScoreBackground();
    DrawHighScoresEga();
}

void EgaTitle()
{
    DrawEgaPages();
    AnyKeyWanted();
    RisingSweep();
    do {
        PlayTuneA();
        PlayTuneA();
        ShowPageUnlessKey(1);
        PlayTuneC();
        ShowPageUnlessKey(0);
        PlayTuneA();
        PlayTuneA();
        ShowPageUnlessKey(1);
        PlayTuneB();
        ShowPageUnlessKey(0);
    } while (!KeyPressed());
    ReadTitleKey();
    ClearDevice();  // page 1, whatever the key
}

// One page: the title during the tunes, the table (read afresh from its
// file) after the first key.
void CgaTitle()
{
    ClearDevice();
    PutPicture(0, 0, titlePicFull);
    AnyKeyWanted();
    RisingSweep();
    do {
        PlayTuneA();
        PlayTuneA();
        PlayTuneC();
        PlayTuneA();
        PlayTuneA();
        PlayTuneB();
    } while (!KeyPressed());
    ReadTitleKey();
    if (gs.quitRequested)
        return;
    ClearDevice();
    DrawHighScoreBackground();
    ReadHighScores();
    DrawHighScoresCga();
    AnyKeyWanted();
    while (!KeyPressed()) {
    }
    ReadTitleKey();
}

}  // namespace

void TitleSequence()
{
    ShowLevel(0);
    if (gs.graphDriver == DriverEga)
        EgaTitle();
    else if (gs.graphDriver == DriverCga)
        CgaTitle();
}
