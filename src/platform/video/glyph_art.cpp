// Glyph text art turned into row bytes.
#include "platform/video/glyph_art.h"

#include <cstdio>
#include <cstdlib>

namespace {

// `what` is used as the format: BadRow consumes rowIndex, while messages without a conversion
// leave it unused.
[[noreturn]] void BadGlyphArt(unsigned code, const char* what, size_t rowIndex = 0)
{
    std::fprintf(stderr, "glyph art of code 0x%02X: ", code);
    std::fprintf(stderr, what, rowIndex);
    std::fputc('\n', stderr);
    std::abort();
}

constexpr const char* BadRow = "row %zu is not 8 of '#' and '.'";

}  // namespace

uint8_t GlyphArtRowBits(const char* row, unsigned code, size_t rowIndex)
{
    if (row == nullptr)
        BadGlyphArt(code, BadRow, rowIndex);
    uint8_t bits = 0;
    for (int x = 0; x < 8; ++x) {
        if (row[x] != '#' && row[x] != '.')
            BadGlyphArt(code, BadRow, rowIndex);   // also stops at a short row's end
        // The leftmost character is shifted in first and ends up in bit 7: "#......#" gives 0x81.
        bits = static_cast<uint8_t>(bits << 1 | (row[x] == '#' ? 1 : 0));
    }
    // Eight valid characters were seen, so this reads at worst the terminator's place; anything
    // else there means an overlong row.
    if (row[8] != '\0')
        BadGlyphArt(code, BadRow, rowIndex);
    return bits;
}

void GlyphArtClaimCode(std::array<bool, 256>& drawn, unsigned code)
{
    // Must come before the lookup, since `drawn` has just 256 entries.
    if (code > 255)
        BadGlyphArt(code, "code out of range");
    if (drawn[code])
        BadGlyphArt(code, "drawn twice");
    drawn[code] = true;
}
