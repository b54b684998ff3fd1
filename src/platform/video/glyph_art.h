// Turning glyph text art ('#' = pixel set, '.' = clear, 8 characters a row)
// into row bytes, bit 7 = leftmost pixel. Both fonts are built with this the
// first time a glyph is asked for.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The bits of one row. A row that is not exactly 8 characters of '#' and
// '.' (or is missing) is a mistake in the font source: reports it and aborts.
uint8_t GlyphArtRowBits(const char* row, unsigned code, size_t rowIndex);

// Aborts when a code is drawn twice: one of the two would silently lose.
void GlyphArtClaimCode(std::array<bool, 256>& drawn, unsigned code);

template <size_t Height>
using GlyphTable = std::array<std::array<uint8_t, Height>, 256>;

// Codes without art keep all-zero rows.
template <size_t Height, typename Art>
GlyphTable<Height> BuildGlyphTable(const Art* art, size_t count)
{
    GlyphTable<Height> table{};
    std::array<bool, 256> drawn{};
    for (size_t i = 0; i < count; ++i) {
        GlyphArtClaimCode(drawn, art[i].code);
        for (size_t r = 0; r < Height; ++r)
            table[art[i].code][r] = GlyphArtRowBits(art[i].rows[r], art[i].code, r);
    }
    return table;
}
