// Font 0 of the graphics screen: 8 x 8 bitmap glyphs of code page 437.
#pragma once

#include <cstddef>
#include <cstdint>

// A glyph drawn as text art: 8 rows of 8 characters, '#' = pixel set,
// '.' = not set. The glyph tables are plain arrays of these, so that the
// shapes can be read and edited in the source.
struct GlyphArt8 {
    uint8_t code;
    const char* rows[8];
};

extern const GlyphArt8 Font8x8Art[];
extern const size_t Font8x8ArtCount;

// Row bits of the glyph of `code` (bit 7 = leftmost pixel); all zero for a
// code without a glyph.
const uint8_t* Font8x8Glyph(uint8_t code);
