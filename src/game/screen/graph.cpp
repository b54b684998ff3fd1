// The graphics layer's drawing into the display's pages.
#include "game/screen/graph.h"

#include <algorithm>
#include <cstdlib>

#include "game/screen/font8x8.h"
#include "game/screen/font_stroked.h"
#include "game/screen/image_block.h"
#include "game/state/game_state.h"
#include "platform/platform.h"
#include "platform/video/display.h"

namespace {

// Draws into the display's active page, one byte of colour index per pixel. Bars, outlines and
// both fonts end in FillRect, which clips, masks the colour and honours the skip switch; PutImage
// decodes its block and clips on its own. Each drawing call finishes with Touch, so the display's
// revision rises once per call and not once per pixel. Colour, fill and text style persist between
// calls until OpenGraph resets them, so style calls belong after it. Drawing calls do nothing in
// text mode.
struct GraphState {
    int colour = 0;
    int fillPattern = 1;
    int fillColour = 0;
    int font = 0;
    int textSize = 1;
};

GraphState graph;
bool pixelsSkipped = false;   // kept when the graph opens anew

bool InGraphics() { return TheDisplay().mode != ScreenMode::Text; }

int MaxColour() { return TheDisplay().mode == ScreenMode::Ega ? 15 : 3; }

uint8_t* ActivePixels()
{
    Display& d = TheDisplay();
    return d.pages[d.activePage].data();
}

// Drawing on a hidden page leaves the revision as it was; SetVisualPage raises it when that page
// comes into view.
void Touch()
{
    Display& d = TheDisplay();
    if (d.activePage == d.visualPage)
        ++d.revision;
}

// Fills the clipped rectangle; corners may come in any order.
void FillRect(int x1, int y1, int x2, int y2, int colour)
{
    Display& d = TheDisplay();
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    // Clipping comes after the swaps. A rectangle wholly off screen turns inside out: on a width
    // of 640, x 650..660 becomes 650..639, which the test below rejects.
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, d.width - 1);
    y2 = std::min(y2, d.height - 1);
    if (x1 > x2 || y1 > y2 || pixelsSkipped)
        return;
    uint8_t* pixels = ActivePixels();
    // The mask wraps large colours instead of limiting them: 14 on CGA becomes 14 & 3 = 2.
    const uint8_t c = static_cast<uint8_t>(colour & MaxColour());
    for (int y = y1; y <= y2; ++y)
        std::fill_n(pixels + static_cast<size_t>(y) * d.width + x1, x2 - x1 + 1, c);
}

void DrawGlyph(int x, int y, const uint8_t* rows, int size, uint8_t colour)
{
    // Only set pixels are painted and the background shows through, so replacing text needs a Bar
    // first. Each font pixel becomes a square of `size` by `size`.
    for (int gy = 0; gy < 8; ++gy)
        for (int gx = 0; gx < 8; ++gx)
            if (rows[gy] & (0x80 >> gx))
                FillRect(x + gx * size, y + gy * size, x + gx * size + size - 1,
                         y + gy * size + size - 1, colour);
}

// Bresenham's line with both ends drawn; dy is kept negative so that one error term serves all
// directions. From (0,0) to (3,1), err starts at 2 and the pixels are (0,0), (1,0), (2,1), (3,1).
// Equal ends give one pixel, which is how a glyph's dot is drawn.
void DrawLine(int x1, int y1, int x2, int y2, uint8_t colour)
{
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    for (int err = dx + dy;;) {
        FillRect(x1, y1, x1, y1, colour);
        if (x1 == x2 && y1 == y2)
            return;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

// Font 1: sizes 0 and 1 both draw the glyphs at their own scale.
void DrawStrokedGlyph(int x, int y, uint8_t code, int size, uint8_t colour)
{
    // Scaling moves the end points only; strokes stay one pixel thick at every size.
    const int scale = std::max(size, 1);
    for (const StrokeSegment& s : StrokedGlyph(code))
        DrawLine(x + s.x1 * scale, y + s.y1 * scale, x + s.x2 * scale, y + s.y2 * scale, colour);
}

}  // namespace

void SkipPixels(bool skipped) { pixelsSkipped = skipped; }

void OpenGraph(int16_t driver, int16_t /*mode*/)
{
    if (driver != DriverCga && driver != DriverEga)
        return;  // no such adapter: the screen stays as it is
    // The mode must change before the colours are set, because MaxColour reads it: drawing and
    // filling start at 15 on EGA and at 3 on CGA.
    DisplaySetGraphics(driver == DriverEga ? ScreenMode::Ega : ScreenMode::Cga);
    graph = GraphState{};
    graph.colour = MaxColour();
    graph.fillColour = MaxColour();
    DisplayModeChanged();
}

void CloseGraph()
{
    if (!InGraphics())
        return;
    DisplaySetText();
    DisplayModeChanged();
}

void ClearDevice()
{
    if (!InGraphics())
        return;
    Display& d = TheDisplay();
    std::fill(d.pages[d.activePage].begin(), d.pages[d.activePage].end(), 0);
    Touch();
}

void SetActivePage(int page)
{
    Display& d = TheDisplay();
    // A page outside the mode's range is ignored, so the previous page stays active and
    // ActivePixels keeps a valid index.
    if (InGraphics() && page >= 0 && page < d.pageCount)
        d.activePage = page;
}

void SetVisualPage(int page)
{
    Display& d = TheDisplay();
    if (!InGraphics() || page < 0 || page >= d.pageCount || page == d.visualPage)
        return;
    d.visualPage = page;
    ++d.revision;
    DisplayPageShown();
}

uint16_t ImageSize(int x1, int y1, int x2, int y2)
{
    // Every mode except EGA, text included, is measured with the CGA factor, so the mode must be
    // set before sizes are asked for.
    const int factor = TheDisplay().mode == ScreenMode::Ega ? EgaImageFactor : CgaImageFactor;
    const long bytes = ImageBlockBytes(std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1, factor);
    return bytes >= 65536 ? 0 : static_cast<uint16_t>(bytes);
}

void PutImage(int x, int y, const uint8_t* block, size_t size)
{
    if (!InGraphics() || block == nullptr || size < ImageHeaderBytes)
        return;
    Display& d = TheDisplay();
    const int factor = d.mode == ScreenMode::Ega ? EgaImageFactor : CgaImageFactor;
    // The header stores width - 1 and height - 1, low byte first: 68 and 0 mean 69 pixels.
    const int width = (block[0] | block[1] << 8) + 1;
    const int height = (block[2] | block[3] << 8) + 1;
    const size_t rowBytes = static_cast<size_t>(ImageRowBytes(width, factor));
    // Only whole rows that the block really holds are drawn.
    const size_t rowsHeld = (size - ImageHeaderBytes) / rowBytes;
    // A short block or a skipped put only lowers the row count; Touch below still runs, so the
    // revision advances as it would with pixels.
    const int rows = pixelsSkipped ? 0 : static_cast<int>(std::min<size_t>(rowsHeld, static_cast<size_t>(height)));
    uint8_t* pixels = ActivePixels();
    for (int row = 0; row < rows; ++row) {
        const int sy = y + row;
        if (sy < 0 || sy >= d.height)
            continue;
        const uint8_t* src = block + ImageHeaderBytes + row * rowBytes;
        // The visible columns are worked out once per row: x = -5 starts at column 5, and a
        // 69-wide picture at x = 630 on EGA stops before column 10. Wholly off screen, the range
        // is empty.
        const int from = std::max(0, -x);
        const int to = std::min(width, d.width - x);
        for (int col = from; col < to; ++col)
            pixels[static_cast<size_t>(sy) * d.width + x + col] = ImageRowPixel(src, width, col, factor);
    }
    Touch();
}

void Bar(int x1, int y1, int x2, int y2)
{
    if (!InGraphics())
        return;
    // Pattern 0 paints colour 0 whatever fill colour is set; every other pattern number fills
    // solidly.
    FillRect(x1, y1, x2, y2, graph.fillPattern == 0 ? 0 : graph.fillColour);
    Touch();
}

void Rectangle(int x1, int y1, int x2, int y2)
{
    if (!InGraphics())
        return;
    FillRect(x1, y1, x2, y1, graph.colour);
    FillRect(x1, y2, x2, y2, graph.colour);
    FillRect(x1, y1, x1, y2, graph.colour);
    FillRect(x2, y1, x2, y2, graph.colour);
    Touch();
}

// The number is stored unmasked, and reduced to the mode's range only when something is drawn.
void SetColor(int colour) { graph.colour = colour; }

void SetFillStyle(int pattern, int colour)
{
    graph.fillPattern = pattern;
    graph.fillColour = colour;
}

void SetTextStyle(int font, int /*direction*/, int size)
{
    // Only the stroked font knows size 0; any other font falls back to
    // the bitmap font.
    graph.font = font == 1 ? 1 : 0;
    graph.textSize = graph.font == 1 ? std::clamp(size, 0, 10) : std::clamp(size, 1, 10);
}

int TextFont() { return graph.font; }
int TextSize() { return graph.textSize; }

void OutTextXY(int x, int y, std::string_view text)
{
    if (!InGraphics())
        return;
    const int size = graph.textSize;
    const uint8_t colour = static_cast<uint8_t>(graph.colour & MaxColour());
    // Characters are read as unsigned so that codes above 127 index the glyph tables correctly.
    // The pen moves on even for a code without a glyph, which is how a space gets its width.
    for (unsigned char ch : text) {
        if (graph.font == 1) {
            DrawStrokedGlyph(x, y, ch, size, colour);
            x += StrokedCellWidth * std::max(size, 1);
        } else {
            DrawGlyph(x, y, Font8x8Glyph(ch), size, colour);
            x += 8 * size;
        }
    }
    Touch();
}
