// Glyphs of the 80 x 25 text screen: 8 x 16 cells of code page 437.
#pragma once

#include <cstddef>
#include <cstdint>

struct GlyphArt16 {
    uint8_t code;
    const char* rows[16];   // '#' = pixel set, '.' = not set
};

extern const GlyphArt16 Font8x16Art[];
extern const size_t Font8x16ArtCount;

const uint8_t* Font8x16Glyph(uint8_t code);
