// The high-score screen: drawing the table and placing a new score.
#include "game/scores/high_score_screen.h"

#include "base/run_error.h"
#include "game/scores/high_score_file.h"
#include "game/scores/name_entry.h"
#include "game/scores/table_geometry.h"
#include "game/screen/graph.h"
#include "game/screen/number_text.h"
#include "game/screen/pictures.h"
#include "game/state/game_state.h"
#include "game/texts/texts.h"
#include "platform/platform.h"

namespace {

struct TableLayout {
    const TableGeometry& at;
    int rankColour, nameColour, pointsColour;
    int yourY, yourColour;  // "Your Score" stands in the names' column
};

constexpr TableLayout EgaTable{EgaTableGeometry, 1, 4, 1, 330, 14};
constexpr TableLayout CgaTable{CgaTableGeometry, 3, 2, 3, 180, 1};

const TableLayout& Layout() { return gs.graphDriver == DriverEga ? EgaTable : CgaTable; }

// Places 1 to 9 get a space in front, so that all ten dots line up.
void DrawRank(const TableLayout& t, int k, int y)
{
    gs.rankText = DecimalText(k);
    if (k <= 9)
        gs.rankText = " " + gs.rankText;
    SetColor(t.rankColour);
    OutTextXY(t.at.rankX, y, gs.rankText + ".");
}

void PointsToText(int32_t points)
{
    NumberText(points);
    PadSpaces();
}

void DrawTable(const TableLayout& t)
{
    for (int k = 1; k <= HighScoreCount; ++k) {
        const int y = t.at.LineTop(k);
        DrawRank(t, k, y);
        SetColor(t.nameColour);
        OutTextXY(t.at.nameX, y, gs.hiName[k]);
        PointsToText(gs.hiScore[k]);
        SetColor(t.pointsColour);
        OutTextXY(t.at.pointsX, y, gs.numberText);
    }
    // Only a game ended by the player (or a dead end after a restart) whose
    // score fell below the whole table gets its points shown.
    if (gs.gameOver == 1 && !gs.practice && static_cast<int32_t>(gs.score) < gs.hiScore[HighScoreCount]) {
        PointsToText(gs.score);
        SetColor(t.yourColour);
        OutTextXY(t.at.nameX, t.yourY, std::string(Words().yourScore) + gs.numberText);
    }
}

void WaitForKey()
{
    AnyKeyWanted();
    while (!KeyPressed()) {
    }
    gs.lastKey = ReadKey();
}

}  // namespace

int HighScoreLineTop(int place) { return Layout().at.LineTop(place); }

void DrawHighScoreBackground()
{
    if (gs.graphDriver == DriverEga) {
        ClearDevice();
        PutPicture(0, 0, logoPic);
        PutPicture(186, 91, hiscorePic);
    } else {
        PutPicture(0, 0, hiscorePic);
    }
}

void DrawHighScoresEga() { DrawTable(EgaTable); }

void DrawHighScoresCga() { DrawTable(CgaTable); }

void HighScoreAfterGame()
{
    const bool ega = gs.graphDriver == DriverEga;
    // EGA: the table is drawn on the hidden page while the end picture
    // stays in view. visiblePage is left alone; the title sets it afresh.
    const int hidden = gs.visiblePage == 0 ? 1 : 0;
    if (ega) {
        SetActivePage(hidden);
        DrawHighScoreBackground();
    } else {
        ClearDevice();
        DrawHighScoreBackground();
    }
    if (!gs.practice)   // practice is not ranked: the table is only shown
        PlaceScore();
    if (ega) {
        DrawHighScoresEga();
        SetVisualPage(hidden);
    } else {
        DrawHighScoresCga();
    }
    if (gs.practice || gs.newRank == HighScoreCount) {
        WaitForKey();
        return;
    }
    try {
        EnterName(HighScoreLineTop(gs.newRank));
    } catch (const ProgramExit&) {
        WriteNewHighScore();   // the window closed: the place keeps the name typed so far
        throw;
    }
    WriteNewHighScore();
}
