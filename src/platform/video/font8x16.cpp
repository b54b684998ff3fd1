// The text screen's 8 x 16 glyphs, built from their text art.
#include "platform/video/font8x16.h"

#include "platform/video/glyph_art.h"

const uint8_t* Font8x16Glyph(uint8_t code)
{
    static const GlyphTable<16> table = BuildGlyphTable<16>(Font8x16Art, Font8x16ArtCount);
    return table[code].data();
}
