// What the monitor shows: mode, pages and the text screen.
#include "platform/video/display.h"

#include "platform/video/font8x16.h"

const uint32_t EgaPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};
const uint32_t CgaPalette[4] = {0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF};

Display& TheDisplay()
{
    // Built on the first call and the same object ever after; both setters below change it in
    // place.
    static Display display;
    return display;
}

void DisplaySetGraphics(ScreenMode mode)
{
    Display& d = TheDisplay();
    d.mode = mode;
    const bool ega = mode == ScreenMode::Ega;
    d.width = ega ? 640 : 320;
    d.height = ega ? 350 : 200;
    d.pageCount = ega ? 2 : 1;
    // EGA gives each page 640 * 350 = 224000 zeroed bytes; CGA gives page 0 320 * 200 = 64000 and
    // empties page 1, so no pixels of an earlier mode stay.
    for (int p = 0; p < 2; ++p)
        d.pages[p].assign(p < d.pageCount ? static_cast<size_t>(d.width) * d.height : 0, 0);
    d.activePage = 0;
    d.visualPage = 0;
    ++d.revision;
}

void DisplaySetText()
{
    Display& d = TheDisplay();
    d.mode = ScreenMode::Text;
    // Zero sizes match the emptied pages; RenderText takes its dimensions from the Text constants
    // instead.
    d.width = d.height = d.pageCount = 0;
    for (auto& page : d.pages)
        page.clear();
    d.activePage = d.visualPage = 0;
    d.text.fill(' ');
    d.textCol = d.textRow = 0;
    d.cursorShape = 0x0607;
    ++d.revision;
}

namespace {

// Bit 5 of the start-line byte hides the cursor: 0x2607 is hidden, 0x0607 shown.
bool CursorVisible(uint16_t shape) { return (shape & 0x2000) == 0; }

void RenderText(const Display& d, RgbImage& out)
{
    out.width = TextCols * TextCellWidth;
    out.height = TextRows * TextCellHeight;
    // Filled with background first, so only the set glyph bits need writing below.
    out.pixels.assign(static_cast<size_t>(out.width) * out.height, TextBackground);
    for (int row = 0; row < TextRows; ++row) {
        for (int col = 0; col < TextCols; ++col) {
            const uint8_t* glyph = Font8x16Glyph(d.text[static_cast<size_t>(row) * TextCols + col]);
            for (int gy = 0; gy < TextCellHeight; ++gy) {
                // Start of one scan line of the cell: row 1, col 2, gy 3 gives (16 + 3) * 640 + 16
                // = 12176.
                uint32_t* px = &out.pixels[static_cast<size_t>(row * TextCellHeight + gy) * out.width +
                                           col * TextCellWidth];
                for (int gx = 0; gx < TextCellWidth; ++gx)
                    if (glyph[gy] & (0x80 >> gx))
                        px[gx] = TextForeground;
            }
        }
    }
    if (!CursorVisible(d.cursorShape))
        return;
    // The shape counts scan lines of an 8-line cell; ours are twice as tall.
    const int start = (d.cursorShape >> 8) & 0x1F;
    const int end = d.cursorShape & 0x1F;
    for (int line = start * 2; line <= end * 2 + 1 && line < TextCellHeight; ++line) {
        uint32_t* px = &out.pixels[static_cast<size_t>(d.textRow * TextCellHeight + line) * out.width +
                                   d.textCol * TextCellWidth];
        for (int gx = 0; gx < TextCellWidth; ++gx)
            px[gx] = TextForeground;
    }
}

}  // namespace

void RenderShown(const Display& d, RgbImage& out)
{
    if (d.mode == ScreenMode::Text) {
        RenderText(d, out);
        return;
    }
    const uint32_t* palette = d.mode == ScreenMode::Ega ? EgaPalette : CgaPalette;
    // Keeps the index inside the chosen palette: a stray 5 in CGA is shown as colour 1.
    const uint8_t mask = d.mode == ScreenMode::Ega ? 15 : 3;
    out.width = d.width;
    out.height = d.height;
    const std::vector<uint8_t>& page = d.pages[d.visualPage];
    out.pixels.resize(page.size());
    for (size_t i = 0; i < page.size(); ++i)
        out.pixels[i] = palette[page[i] & mask];
}
