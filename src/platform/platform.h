// The services of the machine that the game relies on, behind one narrow
// interface: keyboard, tone speaker, millisecond wait, time of day, the
// 80 x 25 text screen, the mouse driver, and the graphics display that the
// screen code draws into. Game code includes this header and never SDL.
//
// Three backends provide it: a real SDL2 window with audio, a page in the
// browser (platform/web), and a headless one on a virtual clock driven by
// an input script (tests, automation).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// --- Keyboard -------------------------------------------------------------
// True while a key waits in the keyboard buffer. Never takes the key.
bool KeyPressed();
// Waits for a key and takes one code. A key without a character gives 0
// first and its second code at the next call.
uint8_t ReadKey();
// The game starts (true) or stops (false) taking typed text, such as a
// name: a touch screen can offer its own keyboard meanwhile. Changes
// nothing the game sees. `keepSoFar`, while the text is taken, keeps what
// was typed so far should the player leave in the middle (the page hidden
// or closed); it is called between the game's steps, so it never waits.
void TextEntry(bool active, void (*keepSoFar)() = nullptr);

// --- The board under a finger -------------------------------------------------
// The play screen waits for a command: where its board is on the screen
// (in the mode's pixels), the cursor frame, and while a target is offered
// the highlighted one among the selected ball's targets (0 where none). A
// tap on the board is then walked in keys (platform/board_touch.h). Neither
// traced nor timed: runs stay the same.
struct BoardView {
    int left = 0, top = 0, cellWidth = 0, cellHeight = 0;   // cell (1,1) and the pitch
    int screenWidth = 0, screenHeight = 0;
    int cursorCol = 0, cursorRow = 0;                       // 1..6
    int targetCol = 0, targetRow = 0;                       // 0 while no target is offered
    int targetCols[4] = {}, targetRows[4] = {};
};
void BoardShown(const BoardView& view);
// The game waits for any key (the title, the table, the end screen): a tap
// anywhere is then a key (space), once, until the next key is read.
// Untraced, like BoardShown.
void AnyKeyWanted();

// --- Speaker and time -------------------------------------------------------
void Sound(uint16_t hz);   // the speaker sounds hz until NoSound or the next Sound
void NoSound();
void Delay(uint16_t ms);   // a sounding tone keeps sounding
void GetTime(uint16_t& hour, uint16_t& minute, uint16_t& second, uint16_t& hundredths);

// Today's date where the player is (the local date) as YYYY-MM-DD: the
// puzzle of the day, and the day its streak counts.
std::string LocalToday();
// The window's title (the page's) names the set of levels played; empty
// for the shipped set. Neither traced nor timed.
void ShowSetName(const std::string& name);
// The level on the play screen, 0 when none is (the title): the page names
// it in its status line. Neither traced nor timed.
void ShowLevel(int level);

// A game has ended and its table is written: the recording so far is
// written out, and the page may offer to send the game to the world table.
// `name` is the name typed into the table (code page 437), empty when the
// points made no place. Neither traced nor timed.
void GameEnded(const std::string& version, int points, const std::string& name);

// A game of a made set ended: the result to share (game/stats/game_record.h).
// The page offers to share it; the window has printed it. `address`
// (PageAddress) is where the page was opened, empty elsewhere. Neither
// traced nor timed.
void ResultToShare(const std::string& text);
std::string PageAddress();
// A game is in play (from its first level to its end screen): the page asks
// before a link leaves it. Neither traced nor timed.
void GameInPlay(bool playing);

// --- Boards made beside the game ---------------------------------------------
// The page makes a generated set's boards in a worker of its own, from the
// moment the set is chosen: true when the platform took the set of `seed`
// (false: the program makes them itself).
bool PlatformMakesBoards(uint64_t seed);
// Board `level` (cells [1..6][1..6]) of that set; waits until it is made,
// the page answering meanwhile. False when the worker failed: the program
// then makes the board itself.
bool PlatformBoard(int level, int16_t board[7][7]);

// --- Text screen (80 x 25) --------------------------------------------------
void TextClear();                    // blank screen, cursor to column 1, row 1
void TextWrite(std::string_view s);  // at the cursor; 13 = CR, 10 = LF
void SetCursorShape(uint16_t shape); // bit 5 of the high byte hides the cursor
void TextMode();                     // 80 x 25 colour text mode, cursor visible

// --- Mouse driver ------------------------------------------------------------
void MouseDriverReset();
void MouseDriverRead(uint16_t& buttons, uint16_t& x, uint16_t& y);
void MouseDriverSetPosition(uint16_t x, uint16_t y);

// --- Display notifications from the graphics layer ---------------------------
// The graphics layer (screen/graph) draws into the framebuffers of
// platform/video/display.h and tells the platform when the mode or the page
// on show changes, so that it can trace and present.
void DisplayModeChanged();
void DisplayPageShown();
