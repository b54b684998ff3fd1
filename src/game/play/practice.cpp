/*
 * Carries out the undo, redo and hint keys of practice and fills the key box with text that fits
 * the last event. PracticeCommand takes the key from gs; after a jump is taken back or redone,
 * PracticeBoardChanged picks the note, and only then is the screen drawn again. The note, the
 * solved level's counts and the hinted slot last between calls, so level starts, solved levels and
 * board changes have to be reported here. Drawing reads this state without changing it.
 */
#include "game/play/practice.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "game/play/move_rules.h"
#include "game/play/undo_history.h"
#include "game/screen/graph.h"
#include "game/screen/play_screen.h"
#include "game/sound/notes.h"
#include "game/state/game_state.h"
#include "platform/input/key_codes.h"
#include "game/texts/texts.h"
#include "platform/input/key_codes.h"

// May stay null: hints then do nothing and no dead end is reported. A false result is read as "no
// safe jump is left".
bool (*findSafeJump)(const int16_t board[7][7], int col, int row, SafeJump& jump) = nullptr;

namespace {


enum class Note { Keys, DeadEnd, Solved };

Note note = Note::Keys;
PracticeCounts solvedWith;   // the counts of the level the note tells of
int hintSlot = 0;

bool Ega() { return gs.graphDriver == DriverEga; }

bool Given(uint8_t code) { return gs.command == code || gs.extendedKey == code; }
bool UndoGiven() { return Given('u') || Given(KeyBackspace) || Given(KeyCtrlZ); }
bool RedoGiven() { return Given('r') || Given(KeyCtrlY); }
bool HintGiven() { return Given('h') || Given('?'); }

// Stricter than CountOpenMoves: jumps may still be open, but none that the search calls safe. A
// cleared board is not a dead end.
bool DeadEnd()
{
    SafeJump ignored;
    return findSafeJump && BallLeft(gs.board) && !findSafeJump(gs.board, gs.cursorCol, gs.cursorRow, ignored);
}

// The whole screen again: board, points and frame as the state has them.
void Redraw()
{
    DrawPlayScreen();
    DrawPracticePanel();
}

void Hint()
{
    SafeJump jump;
    if (!findSafeJump || !findSafeJump(gs.board, gs.cursorCol, gs.cursorRow, jump)) {
        // Without a search nothing is known about the board, so the note stays.
        note = findSafeJump ? Note::DeadEnd : note;
        DrawPracticePanel();
        return;
    }
    // Only a hint that found a jump counts as help.
    ++practiceCounts.hints;
    // The old position is stored before the cursor goes to the hinted ball, as in MoveCursor.
    gs.prevCursorCol = gs.cursorCol;
    gs.prevCursorRow = gs.cursorRow;
    gs.cursorCol = static_cast<uint8_t>(jump.col);
    gs.cursorRow = static_cast<uint8_t>(jump.row);
    hintSlot = jump.slot;
    DrawCursorFrame();
    note = Note::Keys;
    DrawPracticePanel();
}

// "Tipps  3", the number at the line's end; "zur\x81ck12" when it is full.
std::string CountLine(std::string_view label, int count)
{
    const std::string number = std::to_string(std::min(count, 99));
    std::string line(label);
    // "Tipps" and 3: padded to 7, then the digit makes 8. A label of 6 with 12 is padded to 7,
    // which would make 9, so the blank is dropped again. The cap of 99 keeps the number to two
    // digits.
    line.resize(std::max(line.size() + 1, 8 - number.size()), ' ');
    if (line.size() + number.size() > 8)
        line.pop_back();
    return line + number;
}

// Up to five lines in the key box, at most eight characters each.
void DrawLines(const std::string* lines, int count, int colour)
{
    // The panel changes the font and size for its own lines, so the ones in use are put back at
    // the end.
    const int savedFont = TextFont();
    const int savedSize = TextSize();
    SetTextStyle(0, 0, 1);
    if (Ega())
        Bar(7, 275, 140, 343);
    else
        Bar(3, 152, 68, 195);
    SetColor(colour);
    for (int i = 0; i < count; ++i) {
        if (Ega())
            OutTextXY(12, 279 + 13 * i, lines[i]);
        else
            OutTextXY(4, 152 + 9 * i, lines[i]);
    }
    SetTextStyle(savedFont, 0, savedSize);
}

// The time box shows that the clock stands.
void DrawStandingTime()
{
    SetColor(Ega() ? 14 : 2);
    if (Ega()) {
        Bar(50, 100, 99, 117);
        OutTextXY(51, 102, "---");
    } else {
        Bar(25, 55, 50, 63);
        OutTextXY(26, 56, "---");
    }
}

}  // namespace

bool IsPracticeKey(uint8_t code)
{
    return code == 'u' || code == KeyBackspace || code == KeyCtrlZ || code == 'r' || code == KeyCtrlY || code == 'h' ||
           code == '?';
}

void PracticeCommand()
{
    // One key per call, undo first. With nothing to take back or redo, neither the note nor the
    // screen changes.
    if (UndoGiven()) {
        if (TakeBackJump()) {
            PracticeBoardChanged();
            Redraw();
        }
    } else if (RedoGiven()) {
        if (RedoJump()) {
            PracticeBoardChanged();
            Redraw();
        }
    } else if (HintGiven()) {
        Hint();
    }
}

void PracticeLevelEntered(bool restarted)
{
    // The recorded jumps belong to the board just replaced.
    ClearUndoHistory();
    hintSlot = 0;
    // A restart keeps the counts, so hints and undos used before it still show when the level is
    // solved.
    if (!restarted)
        practiceCounts = {};
    // A solved note is kept on purpose: after level 3 it is still shown while level 4 begins,
    // until a hint or a board change replaces it.
    if (restarted || note == Note::DeadEnd || gs.level == 1)
        note = Note::Keys;
}

void PracticeLevelSolved()
{
    // A copy, because entering the next level sets practiceCounts back to zero.
    solvedWith = practiceCounts;
    note = Note::Solved;
}

void PracticeBoardChanged()
{
    // A hint holds only for the board it was made for.
    hintSlot = 0;
    note = DeadEnd() ? Note::DeadEnd : Note::Keys;
}

int TakeHintSlot()
{
    // Handed out once; a second call gives 0, meaning no hint.
    const int slot = hintSlot;
    hintSlot = 0;
    return slot;
}

void DrawPracticePanel()
{
    const Texts& words = Words();
    // Sets the limit for the word lists: deadEnd and practiceKeys may have five lines, withoutHelp
    // four, as words.solved takes the first.
    std::string lines[5];
    int count = 0;
    int colour = Ega() ? 11 : 1;
    if (note == Note::DeadEnd) {
        for (const std::string_view line : words.deadEnd)
            lines[count++] = line;
        colour = Ega() ? 12 : 2;
    } else if (note == Note::Solved) {
        lines[count++] = words.solved;
        if (solvedWith.hints == 0 && solvedWith.undos == 0) {
            for (const std::string_view line : words.withoutHelp)
                lines[count++] = line;
        } else {
            lines[count++] = CountLine(words.hints, solvedWith.hints);
            lines[count++] = CountLine(words.undos, solvedWith.undos);
        }
        colour = Ega() ? 10 : 3;
    } else {
        for (const std::string_view line : words.practiceKeys)
            lines[count++] = line;
    }
    DrawLines(lines, count, colour);
    DrawStandingTime();
}
