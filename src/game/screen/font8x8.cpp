// Drawing text in the 8 x 8 bitmap font.
#include "game/screen/font8x8.h"

#include "platform/video/glyph_art.h"

const uint8_t* Font8x8Glyph(uint8_t code)
{
    static const GlyphTable<8> table = BuildGlyphTable<8>(Font8x8Art, Font8x8ArtCount);
    return table[code].data();
}
