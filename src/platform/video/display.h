// What the monitor shows: the mode, the graphics pages as indexed pixels and
// the text screen's characters. The graphics layer and the text-screen
// service write here; the backends turn the page on show into RGB pixels.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

enum class ScreenMode : uint8_t { Text, Cga, Ega };

constexpr int TextCols = 80;
constexpr int TextRows = 25;
constexpr int TextCellWidth = 8;
constexpr int TextCellHeight = 16;

struct Display {
    ScreenMode mode = ScreenMode::Text;
    int width = 0;      // graphics modes only
    int height = 0;
    int pageCount = 0;
    std::array<std::vector<uint8_t>, 2> pages;  // width * height colour indices
    int activePage = 0;
    int visualPage = 0;

    std::array<uint8_t, TextCols * TextRows> text{};  // code page 437 codes
    int textCol = 0;     // 0-based cursor
    int textRow = 0;
    uint16_t cursorShape = 0x0607;

    // Bumped by every change that may alter what is shown; backends compare
    // it with the revision they presented last.
    uint64_t revision = 0;
};

Display& TheDisplay();

// Colours, 0x00RRGGBB.
extern const uint32_t EgaPalette[16];
extern const uint32_t CgaPalette[4];
constexpr uint32_t TextForeground = 0xAAAAAA;
constexpr uint32_t TextBackground = 0x000000;

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0x00RRGGBB, row by row
};

// The screen as shown, at native size: text 640 x 400, CGA 320 x 200,
// EGA 640 x 350.
void RenderShown(const Display& d, RgbImage& out);

// Graphics modes (called by the graphics layer's open/close).
void DisplaySetGraphics(ScreenMode mode);
void DisplaySetText();
