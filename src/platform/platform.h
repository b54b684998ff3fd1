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
#include <string_view>

// --- Keyboard -------------------------------------------------------------
// True while a key waits in the keyboard buffer. Never takes the key.
bool KeyPressed();
// Waits for a key and takes one code. A key without a character gives 0
// first and its second code at the next call.
uint8_t ReadKey();
// The game starts (true) or stops (false) taking typed text, such as a
// name: a touch screen can offer its own keyboard meanwhile. Changes
// nothing the game sees.
void TextEntry(bool active);

// --- Speaker and time -------------------------------------------------------
void Sound(uint16_t hz);   // the speaker sounds hz until NoSound or the next Sound
void NoSound();
void Delay(uint16_t ms);   // a sounding tone keeps sounding
void GetTime(uint16_t& hour, uint16_t& minute, uint16_t& second, uint16_t& hundredths);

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
