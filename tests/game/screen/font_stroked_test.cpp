// Font 1, the stroked font of the CGA name entry: every character a name
// may hold has a glyph, the table is well formed, glyphs stay in their
// 8 x 9 cell and no two look alike.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <map>
#include <set>

#include "game/scores/name_entry.h"
#include "game/screen/font_stroked.h"
#include "game/screen/graph.h"
#include "game/state/game_state.h"
#include "platform/video/display.h"
#include "test_platform.h"

namespace {

// Checks the stroke table first as data and then as pixels. The plain tests look glyphs up by code
// and walk the stroke strings, which are runs of digit pairs, x before y, parted by blanks. The
// fixture opens the CGA screen in font 1, draws every table entry alone on an emptied page and
// reads the lit pixels back. Those pixel sets, taken relative to the drawing point, are then
// compared with each other.
std::vector<uint8_t> NameCodes()
{
    std::vector<uint8_t> codes;
    for (int c = '0'; c <= '9'; ++c)
        codes.push_back(static_cast<uint8_t>(c));
    for (int c = 'A'; c <= 'Z'; ++c)
        codes.push_back(static_cast<uint8_t>(c));
    for (int c = 'a'; c <= 'z'; ++c)
        codes.push_back(static_cast<uint8_t>(c));
    codes.insert(codes.end(), extraNameChars.begin(), extraNameChars.end());
    codes.push_back(250);  // what "^" is stored as
    return codes;
}

TEST(StrokedFontTest, EveryNameCharacterHasAGlyphAndSpaceIsBlank)
{
    for (const uint8_t code : NameCodes())
        EXPECT_FALSE(StrokedGlyph(code).empty()) << "code " << int(code);
    EXPECT_TRUE(StrokedGlyph(' ').empty());
    EXPECT_TRUE(StrokedGlyph(130).empty());  // not a name character
}

TEST(StrokedFontTest, TheTableIsWellFormed)
{
    std::set<uint8_t> seen;
    for (size_t i = 0; i < StrokedFontArtCount; ++i) {
        const StrokedGlyphArt& art = StrokedFontArt[i];
        EXPECT_TRUE(seen.insert(art.code).second) << "code " << int(art.code) << " twice";
        const char* p = art.strokes;
        while (*p) {
            // The run ends at the next blank or at the end of the string. "0406 26" gives runs of
            // 4 and 2; a leading blank gives 0, which is reported, and the skip below still moves
            // on.
            const size_t run = std::strcspn(p, " ");
            EXPECT_TRUE(run > 0 && run % 2 == 0) << "code " << int(art.code) << ": odd or empty run";
            for (size_t k = 0; k < run; ++k) {
                // A fatal check, because the subtraction below means nothing for a character that
                // is not a digit.
                ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(p[k]))) << "code " << int(art.code);
                const int limit = k % 2 == 0 ? StrokedCellWidth - 1 : StrokedCellHeight - 1;
                EXPECT_LE(p[k] - '0', limit) << "code " << int(art.code) << " leaves its cell";
            }
            p += run;
            while (*p == ' ')
                ++p;
        }
    }
}

class StrokedFontDrawTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OpenGraph(DriverCga, 1);
        SetTextStyle(1, 0, 0);
        SetColor(3);
    }
    // The pixels of one glyph drawn at (x, y), relative to that point;
    // fails when any lies outside the glyph's cell.
    std::set<std::pair<int, int>> Draw(uint8_t code, int x, int y)
    {
        // Emptied by hand, or the pixels of the glyph drawn before would be counted with this one.
        std::fill(TheDisplay().pages[0].begin(), TheDisplay().pages[0].end(), 0);
        const char text[2] = {static_cast<char>(code), 0};
        OutTextXY(x, y, text);
        std::set<std::pair<int, int>> pixels;
        const Display& d = TheDisplay();
        for (int py = 0; py < d.height; ++py)
            for (int px = 0; px < d.width; ++px)
                if (d.pages[0][static_cast<size_t>(py) * d.width + px] != 0) {
                    // This has to be a non-fatal check: gtest's ASSERT macros cannot be used in a
                    // function that returns a value.
                    EXPECT_TRUE(px - x >= 0 && px - x < StrokedCellWidth && py - y >= 0 &&
                                py - y < StrokedCellHeight)
                        << "code " << int(code) << " at " << px - x << "," << py - y;
                    pixels.insert({px - x, py - y});
                }
        return pixels;
    }
    HeadlessPlatform platform_;
};

TEST_F(StrokedFontDrawTest, GlyphsStayInTheirCellAndDifferFromEachOther)
{
    std::map<std::set<std::pair<int, int>>, uint8_t> shapes;
    for (size_t i = 0; i < StrokedFontArtCount; ++i) {
        const uint8_t code = StrokedFontArt[i].code;
        const auto pixels = Draw(code, 100, 50);
        EXPECT_FALSE(pixels.empty());
        // When the shape is already there, emplace keeps the old entry and returns it, so the
        // message can name both codes.
        const auto [it, fresh] = shapes.emplace(pixels, code);
        EXPECT_TRUE(fresh) << "codes " << int(code) << " and " << int(it->second) << " look alike";
    }
}

}  // namespace
