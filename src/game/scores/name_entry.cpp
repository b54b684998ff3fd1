// Typing a new high score's name into its line.
#include "game/scores/name_entry.h"

#include <algorithm>

#include "game/scores/high_score_file.h"
#include "game/scores/table_geometry.h"
#include "game/screen/graph.h"
#include "game/screen/number_text.h"
#include "game/state/game_state.h"
#include "platform/input/key_codes.h"
#include "platform/platform.h"

namespace {

// "^" is stored as code page 437's small centred dot.
constexpr uint8_t Caret = 94;
constexpr uint8_t CentredDot = 250;

// Each bar runs from its column of the table to its right end.
struct EntryLayout {
    const TableGeometry& at;
    int markColour, nameColour;
    int rankRight, rankHeight;
    int pointsRight, pointsHeight;
    int nameRight, nameHeight;
};

// The points bar reaches one column past the right edge; the graphics
// layer clips it.
constexpr EntryLayout EgaEntry{EgaTableGeometry, 9, 12, 155, 16, 640, 16, 430, 16};
constexpr EntryLayout CgaEntry{CgaTableGeometry, 1, 1, 74, 8, 320, 7, 195, 8};

const EntryLayout& Layout() { return gs.graphDriver == DriverEga ? EgaEntry : CgaEntry; }

bool Accepted(uint8_t code)
{
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
           code == ' ' || code == KeyBackspace || code == KeyEnter ||
           std::find(extraNameChars.begin(), extraNameChars.end(), code) != extraNameChars.end();
}

// The place number and the points, drawn again in the marking colour.
void MarkLine(int y)
{
    const EntryLayout& l = Layout();
    SetColor(l.markColour);
    gs.rankText = " " + DecimalText(gs.newRank);
    Bar(l.at.rankX, y, l.rankRight, y + l.rankHeight);
    OutTextXY(l.at.rankX, y, gs.rankText + ".");
    Bar(l.at.pointsX, y, l.pointsRight, y + l.pointsHeight);
    OutTextXY(l.at.pointsX, y, gs.numberText);
}

// Erases the name's place on the line and draws the name again.
void RedrawNameLine(int y)
{
    const EntryLayout& l = Layout();
    // On CGA the colour set for the marked line is the name colour too.
    if (gs.graphDriver == DriverEga)
        SetColor(l.nameColour);
    Bar(l.at.nameX, y, l.nameRight, y + l.nameHeight);
    OutTextXY(l.at.nameX, y, gs.hiName[gs.newRank]);
}

void TakeKey(std::string& name, int y)
{
    if (gs.lastKey == KeyBackspace) {
        if (!name.empty())
            name.pop_back();
    } else if (name.size() < MaxNameLength) {
        name.push_back(static_cast<char>(gs.lastKey));
    }
    RedrawNameLine(y);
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

void EnterName(int lineTop)
{
    if (gs.newRank >= HighScoreCount)
        return;
    if (gs.graphDriver == DriverCga)
        SetTextStyle(1, 0, 0);
    NumberText(gs.score);
    PadSpaces();
    SetFillStyle(0, 0);
    MarkLine(lineTop);
    const TextEntryScope typing;
    for (;;) {
        gs.lastKey = ReadKey();
        if (!Accepted(gs.lastKey))
            continue;
        if (gs.lastKey == Caret)
            gs.lastKey = CentredDot;
        if (gs.lastKey == KeyEnter)
            return;
        TakeKey(gs.hiName[gs.newRank], lineTop);
    }
}
