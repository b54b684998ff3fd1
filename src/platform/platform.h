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

// --- Speaker and time -------------------------------------------------------
void Sound(uint16_t hz);   // the speaker sounds hz until NoSound or the next Sound
void NoSound();
void Delay(uint16_t ms);   // a sounding tone keeps sounding
void GetTime(uint16_t& hour, uint16_t& minute, uint16_t& second, uint16_t& hundredths);

// Today's date in UTC as YYYY-MM-DD (the puzzle of the day).
std::string TodayUtc();
// The window's title (the page's) names the set of levels played; empty
// for the shipped set. Neither traced nor timed.
void ShowSetName(const std::string& name);
// The level on the play screen, 0 when none is (the title): the page names
// it in its status line. Neither traced nor timed.
void ShowLevel(int level);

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
