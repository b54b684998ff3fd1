// The graphics layer: EGA 640 x 350 x 16 colours with pages 0 and 1, or
// CGA 320 x 200 x 4 colours with one page. Plain software drawing into the
// framebuffers of platform/video/display.h; every operation clips at the
// screen edges and works on the active page. Rectangles include both
// corners.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// A replay that only wants the game's result writes no pixel: pictures,
// bars and letters are skipped, every other effect (pages, the screen's
// changes) stays. The game never reads pixels back.
void SkipPixels(bool skipped);
void OpenGraph(int16_t driver, int16_t mode);  // DriverCga or DriverEga; page 0 active and shown
void CloseGraph();                             // back to the text screen
void ClearDevice();                            // active page to colour 0
void SetActivePage(int page);
void SetVisualPage(int page);

// Bytes of an image block of that rectangle in the open mode:
// 6 + height * ceil(width / 8) * (EGA 4, CGA 2); 0 when that reaches 65536.
uint16_t ImageSize(int x1, int y1, int x2, int y2);

// Copy-mode put of an image block (layout in image_block.h). Reads nothing
// past `size` bytes, whatever the header says; clips at the screen edges.
void PutImage(int x, int y, const uint8_t* block, size_t size);

void Bar(int x1, int y1, int x2, int y2);        // current fill style, no outline
void Rectangle(int x1, int y1, int x2, int y2);  // 1-pixel outline, drawing colour
void SetColor(int colour);
void SetFillStyle(int pattern, int colour);      // pattern 0 = empty: background colour
void SetTextStyle(int font, int direction, int size);
void OutTextXY(int x, int y, std::string_view text);

// Text style in force: font 0 (8 x 8 bitmap, sizes 1..10) or font 1
// (stroked, sizes 0..10, where 0 draws like 1). Only the tests read it back.
int TextFont();
int TextSize();
