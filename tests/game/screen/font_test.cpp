// The fonts: every needed glyph, its art and its drawing.
#include "game/screen/font8x8.h"
#include "platform/video/font8x16.h"
#include "platform/video/glyph_art.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace {

// What the game draws: printable ASCII, the German letters of names and
// dialogs, and the dot that stands for "^" in names.
std::vector<uint8_t> NeededCodes()
{
    std::vector<uint8_t> codes;
    for (int c = 33; c <= 126; ++c)
        codes.push_back(static_cast<uint8_t>(c));
    for (int c : {0x81, 0x84, 0x8E, 0x94, 0x99, 0x9A, 0xE1, 0xFA})
        codes.push_back(static_cast<uint8_t>(c));
    return codes;
}

struct FontView {
    const char* name;
    // Gives the glyph's rows from the top, one byte for each row, `height` bytes in all.
    const uint8_t* (*glyph)(uint8_t);
    size_t height;
};

const FontView Fonts[] = {{"8x8", Font8x8Glyph, 8}, {"8x16", Font8x16Glyph, 16}};

bool IsBlank(const FontView& f, uint8_t code)
{
    // The rows are read without a null check, so the lookup must return readable zero rows even
    // for codes that have no art.
    const uint8_t* rows = f.glyph(code);
    for (size_t r = 0; r < f.height; ++r)
        if (rows[r] != 0)
            return false;
    return true;
}

template <typename Art>
std::vector<int> DuplicateCodes(const Art* art, size_t count)
{
    std::array<int, 256> seen{};
    std::vector<int> dups;
    // The old count equals 1 only at the second sighting, so a code present three times (old
    // counts 0, 1, 2) is still listed once.
    for (size_t i = 0; i < count; ++i)
        if (seen[art[i].code]++ == 1)
            dups.push_back(art[i].code);
    return dups;
}

// Height comes first so that callers can name it while Art is deduced from the table.
template <size_t Height, typename Art>
void ExpectWellFormedArt(const Art* art, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        for (size_t r = 0; r < Height; ++r) {
            const char* row = art[i].rows[r];
            // Fatal, since strlen on a null row would crash; it leaves this helper at once, and
            // the rest of the table goes unchecked.
            ASSERT_NE(row, nullptr) << "code " << int(art[i].code) << " row " << r;
            EXPECT_EQ(std::strlen(row), 8u) << "code " << int(art[i].code) << " row " << r;
            // strspn counts the leading marks that are "#" or "."; it reaches the full length only
            // when the row holds nothing else.
            EXPECT_EQ(std::strspn(row, "#."), std::strlen(row)) << "code " << int(art[i].code);
        }
}

// The table is indexed by code: each glyph must come back exactly as drawn.
template <size_t Height, typename Art>
void ExpectLookupMatchesArt(const Art* art, size_t count, const uint8_t* (*glyph)(uint8_t))
{
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* rows = glyph(art[i].code);
        // Column x is compared with bit 7 - x, so the first mark of a row is bit 7 and the last is
        // bit 0.
        for (size_t r = 0; r < Height; ++r)
            for (int x = 0; x < 8; ++x)
                EXPECT_EQ((rows[r] >> (7 - x)) & 1, art[i].rows[r][x] == '#' ? 1 : 0)
                    << "code " << int(art[i].code) << " row " << r << " column " << x;
    }
}

}  // namespace

TEST(Font, EveryNeededCodeHasAGlyphInBothFonts)
{
    for (const FontView& f : Fonts)
        for (uint8_t code : NeededCodes())
            EXPECT_FALSE(IsBlank(f, code)) << f.name << " code " << int(code);
}

TEST(Font, TextScreenHasTheAccentedLettersOfTheCodePage)
{
    // Only the 8x16 font is held to this whole range; the 8x8 font has to provide just the few
    // codes above 0x7F that NeededCodes lists.
    for (int code = 0x80; code <= 0xA5; ++code)
        EXPECT_FALSE(IsBlank(Fonts[1], static_cast<uint8_t>(code))) << "code " << code;
}

TEST(Font, CodesWithoutArtAreBlank)
{
    // None of these codes is in NeededCodes, so this test and the one for needed glyphs cannot
    // contradict each other. The blank, 0x20, belongs here because its glyph has no pixels.
    for (const FontView& f : Fonts)
        for (int code : {0x00, 0x01, 0x0D, 0x20, 0x7F, 0xB0, 0xDB, 0xFF})
            EXPECT_TRUE(IsBlank(f, static_cast<uint8_t>(code))) << f.name << " code " << code;
}

TEST(Font, NoCodeIsDrawnTwice)
{
    EXPECT_TRUE(DuplicateCodes(Font8x8Art, Font8x8ArtCount).empty());
    EXPECT_TRUE(DuplicateCodes(Font8x16Art, Font8x16ArtCount).empty());
}

TEST(Font, ArtRowsAreEightMarks)
{
    ExpectWellFormedArt<8>(Font8x8Art, Font8x8ArtCount);
    ExpectWellFormedArt<16>(Font8x16Art, Font8x16ArtCount);
}

TEST(Font, LookupGivesEachGlyphAsDrawn)
{
    ExpectLookupMatchesArt<8>(Font8x8Art, Font8x8ArtCount, Font8x8Glyph);
    ExpectLookupMatchesArt<16>(Font8x16Art, Font8x16ArtCount, Font8x16Glyph);
}

TEST(Font, LeftmostPixelIsBitSeven)
{
    // "L" stands on its left edge in both fonts, "_" fills a whole row.
    EXPECT_EQ(Font8x8Glyph('L')[0] & 0x80, 0x80);
    // The clear bit at the other end catches a mirrored bit order.
    EXPECT_EQ(Font8x8Glyph('L')[0] & 0x01, 0x00);
    EXPECT_EQ(Font8x8Glyph('_')[7], 0xFF);
    EXPECT_EQ(Font8x16Glyph('L')[2] & 0x80, 0x80);
    EXPECT_EQ(Font8x16Glyph('L')[2] & 0x01, 0x00);
}

// Neighbouring characters on the graphics screen must not touch: the last
// column is always free, the last row is free but for descenders.
TEST(Font, SmallGlyphsKeepTheirSpacing)
{
    // Letters with descenders, the comma, the semicolon and the underscore. A new glyph that
    // reaches row 7 must be added here.
    const std::string mayUseBottomRow = "gjpqy,;_";
    for (uint8_t code : NeededCodes()) {
        const uint8_t* rows = Font8x8Glyph(code);
        // The underscore sets all eight bits of its row, the last column included, so it is
        // exempt.
        if (code != '_') {
            for (int r = 0; r < 8; ++r)
                EXPECT_EQ(rows[r] & 0x01, 0) << "code " << int(code) << " row " << r;
        }
        if (mayUseBottomRow.find(static_cast<char>(code)) == std::string::npos) {
            EXPECT_EQ(rows[7], 0) << "code " << int(code);
        }
    }
}

TEST(Font, TextGlyphsKeepTheirLastColumnFree)
{
    for (uint8_t code : NeededCodes()) {
        if (code == '_')
            continue;
        const uint8_t* rows = Font8x16Glyph(code);
        for (int r = 0; r < 16; ++r)
            EXPECT_EQ(rows[r] & 0x01, 0) << "code " << int(code) << " row " << r;
    }
}

TEST(GlyphArtDeathTest, MalformedRowsAbort)
{
    // Each row has one fault only: the last two are eight characters long, so they must be refused
    // for their content and not for their length.
    struct Case { const char* row; const char* why; };
    const Case cases[] = {
        {nullptr, "missing row"},
        {"..#.", "short row"},
        {"..#.....#", "long row"},
        {"..#x....", "stray character"},
        {"..#. ...", "blank instead of a dot"},
    };
    // EXPECT_DEATH runs the call in a child process and matches its error output, so the abort
    // message has to name the glyph's code, here 0x41.
    for (const Case& c : cases)
        EXPECT_DEATH(GlyphArtRowBits(c.row, 0x41, 3), "0x41") << c.why;
}

TEST(GlyphArtDeathTest, CodeDrawnTwiceAborts)
{
    // Both entries are well formed and differ in their picture, so the repeated code alone must
    // cause the abort.
    const GlyphArt8 twice[] = {
        {'A', {"#.......", "........", "........", "........", "........", "........", "........", "........"}},
        {'A', {".#......", "........", "........", "........", "........", "........", "........", "........"}},
    };
    EXPECT_DEATH(BuildGlyphTable<8>(twice, 2), "drawn twice");
}

TEST(GlyphArt, RowBitsReadLeftToRight)
{
    EXPECT_EQ(GlyphArtRowBits("#.......", 0, 0), 0x80);
    EXPECT_EQ(GlyphArtRowBits(".......#", 0, 0), 0x01);
    // Marks at columns 0, 1, 4 and 6 set bits 7, 6, 3 and 1: 128 + 64 + 8 + 2 = 202, which is
    // 0xCA.
    EXPECT_EQ(GlyphArtRowBits("##..#.#.", 0, 0), 0xCA);
}
