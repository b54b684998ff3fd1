#include "scores/high_score_screen.h"

#include "base/run_error.h"
#include "game/game_state.h"
#include "game/texts.h"
#include "platform/platform.h"
#include "scores/high_score_file.h"
#include "scores/name_entry.h"
#include "screen/graph.h"
#include "screen/number_text.h"
#include "screen/pictures.h"

namespace {

struct TableLayout {
    int lineStep, lineBase;  // top of place k: lineStep * k + lineBase
    int rankX, rankColour;
    int nameX, nameColour;
    int pointsX, pointsColour;
    int yourX, yourY, yourColour;
};

constexpr TableLayout EgaTable{17, 143, 100, 1, 175, 4, 470, 1, 175, 330, 14};
constexpr TableLayout CgaTable{9, 71, 35, 3, 75, 2, 245, 3, 75, 180, 1};

// Places 1 to 9 get a space in front, so that all ten dots line up.
void DrawRank(const TableLayout& t, int k, int y)
{
    gs.rankText = DecimalText(k);
    if (k <= 9)
        gs.rankText = " " + gs.rankText;
    SetColor(t.rankColour);
    OutTextXY(t.rankX, y, gs.rankText + ".");
}

void PointsToText(int32_t points)
{
    NumberText(points);
    PadSpaces();
}

void DrawTable(const TableLayout& t)
{
    for (int k = 1; k <= HighScoreCount; ++k) {
        const int y = t.lineStep * k + t.lineBase;
        DrawRank(t, k, y);
        SetColor(t.nameColour);
        OutTextXY(t.nameX, y, gs.hiName[k]);
        PointsToText(gs.hiScore[k]);
        SetColor(t.pointsColour);
        OutTextXY(t.pointsX, y, gs.numberText);
    }
    // Only a game ended by the player (or a dead end after a restart) whose
    // score fell below the whole table gets its points shown.
    if (gs.gameOver == 1 && static_cast<int32_t>(gs.score) < gs.hiScore[HighScoreCount]) {
        PointsToText(gs.score);
        SetColor(t.yourColour);
        OutTextXY(t.yourX, t.yourY, std::string(Words().yourScore) + gs.numberText);
    }
}

void WaitForKey()
{
    while (!KeyPressed()) {
    }
    gs.lastKey = ReadKey();
}

}  // namespace

int HighScoreLineTop(int place)
{
    const TableLayout& t = gs.graphDriver == DriverEga ? EgaTable : CgaTable;
    return t.lineStep * place + t.lineBase;
}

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

int PlaceInto(int32_t scores[], std::string names[], int32_t points)
{
    int k = 1;
    while (k < HighScoreCount && points < scores[k])
        ++k;
    if (k == HighScoreCount)
        return k;  // place 10 is never given
    for (int j = HighScoreCount - 1; j >= k; --j) {
        scores[j + 1] = scores[j];
        names[j + 1] = names[j];
    }
    scores[k] = points;
    names[k].clear();
    return k;
}

void PlaceScore() { gs.newRank = static_cast<int16_t>(PlaceInto(gs.hiScore, gs.hiName, gs.score)); }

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
    PlaceScore();
    if (ega) {
        DrawHighScoresEga();
        SetVisualPage(hidden);
    } else {
        DrawHighScoresCga();
    }
    if (gs.newRank == HighScoreCount) {
        WaitForKey();
        return;
    }
    try {
        EnterName();
    } catch (const ProgramExit&) {
        WriteNewHighScore();   // the window closed: the place keeps the name typed so far
        throw;
    }
    WriteNewHighScore();
}
