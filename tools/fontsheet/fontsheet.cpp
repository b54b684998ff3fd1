// Draws every code of both fonts on a grid (cells on alternating grounds so
// that the glyph edges show) and a few lines of game text, then writes the
// sheet as a PNG, magnified so that single pixels can be judged.
#include "game/screen/font8x8.h"
#include "platform/video/font8x16.h"

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Builds a picture in memory from 0x00RRGGBB pixels: three glyph grids side by side, with sample
// lines in each style below them. Text passes from DrawText through DrawChar to Fill, which does
// the clipping for all drawing. The finished sheet is enlarged in one step and then written as a
// PNG, so all layout positions are in unmagnified pixels and do not depend on the zoom.
constexpr uint32_t Black = 0x000000;
constexpr uint32_t Grey = 0xAAAAAA;
constexpr uint32_t Label = 0x55FFFF;
constexpr uint32_t Yellow = 0xFFFF55;
constexpr uint32_t CellA = 0x202040;
constexpr uint32_t CellB = 0x402020;

// Pixels are stored row by row, at y * width + x. Setting the sizes does not allocate them:
// whoever makes a sheet must give the vector width * height entries before anything is drawn.
struct Sheet {
    int width;
    int height;
    std::vector<uint32_t> pixels;
};

// The glyph function returns one byte per row, height rows in all, and glyphs are always 8 pixels
// wide. A height larger than the font's data would make DrawChar read past the glyph.
struct Font {
    const uint8_t* (*glyph)(uint8_t);
    int height;
};

const Font Small{Font8x8Glyph, 8};
const Font Text{Font8x16Glyph, 16};

// Clipped to the sheet: a sample line too long for it is cut, not a crash.
void Fill(Sheet& s, int x, int y, int w, int h, uint32_t colour)
{
    for (int yy = std::max(y, 0); yy < std::min(y + h, s.height); ++yy)
        for (int xx = std::max(x, 0); xx < std::min(x + w, s.width); ++xx)
            s.pixels[static_cast<size_t>(yy) * s.width + xx] = colour;
}

// Only set pixels are drawn, as the game's bitmap text does.
void DrawChar(Sheet& s, const Font& f, uint8_t code, int x, int y, int scale, uint32_t colour)
{
    // The top bit is the leftmost pixel: a row of 0x81 sets columns 0 and 7. At scale 2, column 7
    // becomes a 2x2 block starting 14 pixels to the right of x.
    const uint8_t* rows = f.glyph(code);
    for (int r = 0; r < f.height; ++r)
        for (int c = 0; c < 8; ++c)
            if (rows[r] & (0x80 >> c))
                Fill(s, x + c * scale, y + r * scale, scale, scale, colour);
}

// Every byte is one glyph code and moves the pen 8 * scale pixels. There is no wrapping and no
// handling of line ends, so each call draws a single row.
void DrawText(Sheet& s, const Font& f, const std::string& text, int x, int y, int scale, uint32_t colour)
{
    for (unsigned char ch : text) {
        DrawChar(s, f, ch, x, y, scale, colour);
        x += 8 * scale;
    }
}

// All 256 codes, 16 to a row, low nibble across. Returns the height used.
int DrawGrid(Sheet& s, const Font& f, int x, int y, int scale)
{
    const int w = 8 * scale;
    const int h = f.height * scale;
    for (int code = 0; code < 256; ++code) {
        const int cx = x + (code % 16) * w;
        const int cy = y + (code / 16) * h;
        // Adding the row number shifts the pattern by one cell per row, giving a chequerboard.
        // Without it, codes 0 and 16, one above the other, would both be even and share a ground;
        // with it they give 0 and 17.
        Fill(s, cx, cy, w, h, ((code + code / 16) % 2) ? CellA : CellB);
        DrawChar(s, f, static_cast<uint8_t>(code), cx, cy, scale, Grey);
    }
    return 16 * h;
}

// Bytes above 0x7F are glyph codes and go to the fonts unchanged. One literal is split before an
// "e" because a hex escape takes in every hex digit that follows, and the letter would become part
// of the number.
const char* const Samples[] = {
    "TALVORO",
    " Bitte w\x84hlen Sie ihre Konfiguration:",
    "00035",
    "Zeit Punkte Rekord",
    "Gr\x81\xE1" "e \x8E\x99\x9A \x84\x94\x81 \xE1",
    "Your Score :     5",
    "Name: J\x94rg M\x81ller \xFA !#&()=?[]",
    "0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "abcdefghijklmnopqrstuvwxyz gjpqy",
    "\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8D\x8E\x8F\x90\x91\x92"
    "\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9D\x9E\x9F\xA0\xA1\xA2\xA3\xA4\xA5",
};

// The samples in each font and size, one block under the other.
int DrawSamples(Sheet& s, int x, int y)
{
    const int top = y;
    struct Style { const Font* font; int scale; uint32_t colour; const char* label; };
    const Style styles[] = {{&Small, 1, Yellow, "8x8 at 1x (CGA)"},
                            {&Small, 2, Yellow, "8x8 at 2x (EGA)"},
                            {&Text, 1, Grey, "8x16 text screen"}};
    // Labels stay in the small font at scale 1 in every block, and their 12-pixel step leaves 4
    // pixels below the 8-pixel text. Sample lines step by glyph height plus 2, so the 8x8 font at
    // scale 2 takes 18 pixels a line.
    for (const Style& st : styles) {
        DrawText(s, Small, st.label, x, y, 1, Label);
        y += 12;
        for (const char* line : Samples) {
            DrawText(s, *st.font, line, x, y, st.scale, st.colour);
            y += st.font->height * st.scale + 2;
        }
        y += 8;
    }
    return y - top;
}

// Integer division maps each block of zoom by zoom target pixels to one source pixel, so edges
// stay sharp: at zoom 3, columns 6 to 8 all read source column 2.
Sheet Magnify(const Sheet& s, int zoom)
{
    Sheet big{s.width * zoom, s.height * zoom, {}};
    big.pixels.resize(static_cast<size_t>(big.width) * big.height);
    for (int y = 0; y < big.height; ++y)
        for (int x = 0; x < big.width; ++x)
            big.pixels[static_cast<size_t>(y) * big.width + x] =
                s.pixels[static_cast<size_t>(y / zoom) * s.width + x / zoom];
    return big;
}

bool WritePng(const Sheet& s, const char* path)
{
    // Zeroing the struct matters: libpng expects its internal pointer to be null before the write.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(s.width);
    image.height = static_cast<png_uint_32>(s.height);
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb;
    rgb.reserve(s.pixels.size() * 3);
    // Splitting by shifts gives red, green, blue in that order on any byte order, as
    // PNG_FORMAT_RGB expects.
    for (uint32_t p : s.pixels) {
        rgb.push_back(static_cast<uint8_t>(p >> 16));
        rgb.push_back(static_cast<uint8_t>(p >> 8));
        rgb.push_back(static_cast<uint8_t>(p));
    }
    // A row stride of 0 tells libpng that the rows are packed without padding, which is how rgb
    // was filled.
    return png_image_write_to_file(&image, path, 0, rgb.data(), 0, nullptr) != 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: fontsheet OUT.png [ZOOM]\n");
        return 2;
    }
    // atoi gives 0 for text that is not a number, so the range check below refuses that too.
    const int zoom = argc == 3 ? std::atoi(argv[2]) : 2;
    if (zoom < 1 || zoom > 8) {
        std::fprintf(stderr, "fontsheet: zoom must be 1 to 8\n");
        return 2;
    }
    // The size is fixed by hand to hold the layout. The grids end at x = 536, and the samples run
    // from y = 288 to 808; a further sample line adds 46 pixels over the three styles, and
    // whatever passes the edge is cut off.
    Sheet s{640, 860, {}};
    s.pixels.assign(static_cast<size_t>(s.width) * s.height, Black);
    int x = 8;
    const int y = 20;
    DrawText(s, Small, "8x8 1x", x, 8, 1, Label);
    DrawGrid(s, Small, x, y, 1);
    x += 128 + 8;
    DrawText(s, Small, "8x8 2x", x, 8, 1, Label);
    DrawGrid(s, Small, x, y, 2);
    x += 256 + 8;
    DrawText(s, Small, "8x16", x, 8, 1, Label);
    // This grid's height places the samples: 16 rows of 16 pixels make 256, the same as the 8x8
    // grid at scale 2 and more than the 128 of the first, so the samples start below all three.
    const int gridHeight = DrawGrid(s, Text, x, y, 1);
    DrawSamples(s, 8, y + gridHeight + 12);
    if (!WritePng(Magnify(s, zoom), argv[1])) {
        std::fprintf(stderr, "fontsheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
