#include "scores/name_entry.h"

#include <algorithm>

#include "game/game_state.h"
#include "platform/platform.h"
#include "scores/high_score_file.h"
#include "scores/high_score_screen.h"
#include "screen/graph.h"
#include "screen/number_text.h"

namespace {

constexpr uint8_t KeyBackspace = 8;
constexpr uint8_t KeyEnter = 13;
// "^" is stored as code page 437's small centred dot.
constexpr uint8_t Caret = 94;
constexpr uint8_t CentredDot = 250;

struct EntryLayout {
    int markColour, nameColour;
    int rankX1, rankX2, rankHeight;
    int pointsX1, pointsX2, pointsHeight;
    int nameX1, nameX2, nameHeight;
};

// The points bar reaches one column past the right edge; the graphics
// layer clips it.
constexpr EntryLayout EgaEntry{9, 12, 100, 155, 16, 470, 640, 16, 175, 430, 16};
constexpr EntryLayout CgaEntry{1, 1, 35, 74, 8, 245, 320, 7, 75, 195, 8};

const EntryLayout& Layout() { return gs.graphDriver == DriverEga ? EgaEntry : CgaEntry; }

bool Accepted(uint8_t code)
{
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
           code == ' ' || code == KeyBackspace || code == KeyEnter ||
           std::find(extraNameChars.begin(), extraNameChars.end(), code) != extraNameChars.end();
}

// The place number and the points, drawn again in the marking colour.
void MarkLine()
{
    const EntryLayout& l = Layout();
    const int y = HighScoreLineTop(gs.newRank);
    SetColor(l.markColour);
    gs.rankText = " " + DecimalText(gs.newRank);
    Bar(l.rankX1, y, l.rankX2, y + l.rankHeight);
    OutTextXY(l.rankX1, y, gs.rankText + ".");
    Bar(l.pointsX1, y, l.pointsX2, y + l.pointsHeight);
    OutTextXY(l.pointsX1, y, gs.numberText);
}

void TakeKey(std::string& name)
{
    if (gs.lastKey == KeyBackspace) {
        if (!name.empty())
            name.pop_back();
    } else if (name.size() < MaxNameLength) {
        name.push_back(static_cast<char>(gs.lastKey));
    }
    RedrawNameLine();
}

// Typed text is wanted for as long as the entry runs, however it ends:
// by Enter, or by the window closing in the middle of a name.
class TextEntryScope {
public:
    TextEntryScope() { TextEntry(true, KeepNameSoFar); }
    ~TextEntryScope() { TextEntry(false); }
    TextEntryScope(const TextEntryScope&) = delete;
    TextEntryScope& operator=(const TextEntryScope&) = delete;
};

}  // namespace

void EnterName()
{
    if (gs.newRank >= HighScoreCount)
        return;
    if (gs.graphDriver == DriverCga)
        SetTextStyle(1, 0, 0);
    NumberText(gs.score);
    PadSpaces();
    SetFillStyle(0, 0);
    MarkLine();
    const TextEntryScope typing;
    for (;;) {
        gs.lastKey = ReadKey();
        if (!Accepted(gs.lastKey))
            continue;
        if (gs.lastKey == Caret)
            gs.lastKey = CentredDot;
        if (gs.lastKey == KeyEnter)
            return;
        TakeKey(gs.hiName[gs.newRank]);
    }
}

void RedrawNameLine()
{
    const EntryLayout& l = Layout();
    const int y = HighScoreLineTop(gs.newRank);
    // On CGA the colour set for the marked line is the name colour too.
    if (gs.graphDriver == DriverEga)
        SetColor(l.nameColour);
    Bar(l.nameX1, y, l.nameX2, y + l.nameHeight);
    OutTextXY(l.nameX1, y, gs.hiName[gs.newRank]);
}
