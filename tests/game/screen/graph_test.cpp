// The graphics layer: clipping, pages, image blocks and text, checked on
// the framebuffers directly.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/screen/font_stroked.h"
#include "game/screen/graph.h"
#include "game/screen/image_block.h"
#include "game/state/game_state.h"
#include "platform/video/display.h"
#include "test_platform.h"

namespace {

// Draws through the graphics calls and then reads the result straight from the display's pages,
// which hold one colour byte per pixel, row after row. The GraphTest cases open an EGA or CGA
// screen first, since size, page count and colours depend on it. Single points are read to check
// positions, and counts over a whole page show that nothing was drawn elsewhere. Image tests
// encode a known pattern and compare what is drawn or decoded with it.
uint8_t Pixel(int page, int x, int y)
{
    const Display& d = TheDisplay();
    return d.pages[page][static_cast<size_t>(y) * d.width + x];
}

int CountColour(int page, uint8_t colour)
{
    int n = 0;
    for (uint8_t p : TheDisplay().pages[page])
        n += p == colour;
    return n;
}

class GraphTest : public ::testing::Test {
protected:
    void Open(int16_t driver)
    {
        OpenGraph(driver, 1);
        // The mask keeps the colour within the driver's range: 5 stays 5 on EGA but becomes 1 on
        // CGA, which has four colours.
        SetFillStyle(1, 5 & (driver == 3 ? 15 : 3));
    }
    HeadlessPlatform platform_;
};

TEST_F(GraphTest, OpenSetsSizeAndPages)
{
    Open(DriverEga);
    EXPECT_EQ(TheDisplay().width, 640);
    EXPECT_EQ(TheDisplay().height, 350);
    EXPECT_EQ(TheDisplay().pageCount, 2);
    Open(DriverCga);
    EXPECT_EQ(TheDisplay().width, 320);
    EXPECT_EQ(TheDisplay().height, 200);
    EXPECT_EQ(TheDisplay().pageCount, 1);
}

TEST_F(GraphTest, BarIsClippedAtEveryEdge)
{
    Open(DriverCga);
    SetFillStyle(1, 2);
    Bar(310, 190, 320, 200);   // one past the right and bottom edges
    // Both corners belong to the bar, so 11 x 11 pixels were asked for and 10 x 10 of them lie on
    // the screen.
    EXPECT_EQ(CountColour(0, 2), 10 * 10);
    Bar(-5, -5, 1, 1);
    EXPECT_EQ(Pixel(0, 0, 0), 2);
    EXPECT_EQ(Pixel(0, 1, 1), 2);
    EXPECT_EQ(Pixel(0, 2, 2), 0);
    Bar(400, 0, 500, 10);      // wholly off the screen: nothing
    // The 100 and 4 pixels of the first two bars are still the whole count, so the third bar drew
    // nothing and did not wrap round to another row.
    EXPECT_EQ(CountColour(0, 2), 100 + 4);
}

TEST_F(GraphTest, EmptyFillErasesToBackground)
{
    Open(DriverEga);
    SetFillStyle(1, 9);
    Bar(0, 0, 9, 9);
    // Pattern 0 still writes: it paints colour 0 over the area instead of leaving the old pixels.
    SetFillStyle(0, 0);
    Bar(2, 2, 7, 7);
    EXPECT_EQ(Pixel(0, 1, 1), 9);
    EXPECT_EQ(Pixel(0, 2, 2), 0);
    EXPECT_EQ(Pixel(0, 7, 7), 0);
    EXPECT_EQ(Pixel(0, 8, 8), 9);
}

TEST_F(GraphTest, RectangleIsAnOutlineIncludingBothCorners)
{
    Open(DriverEga);
    SetColor(15);
    Rectangle(10, 20, 78, 72);
    EXPECT_EQ(Pixel(0, 10, 20), 15);
    EXPECT_EQ(Pixel(0, 78, 72), 15);
    EXPECT_EQ(Pixel(0, 78, 20), 15);
    EXPECT_EQ(Pixel(0, 10, 72), 15);
    EXPECT_EQ(Pixel(0, 11, 21), 0);
    // The horizontal sides are 78 - 10 + 1 = 69 pixels long and take the corners; the vertical
    // ones are 53 high, which leaves 51 each.
    EXPECT_EQ(CountColour(0, 15), 2 * 69 + 2 * 51);
}

TEST_F(GraphTest, DrawingGoesToTheActivePageAndOnlyTheVisualOneIsShown)
{
    Open(DriverEga);
    SetActivePage(1);
    SetFillStyle(1, 4);
    Bar(0, 0, 639, 349);
    EXPECT_EQ(CountColour(0, 4), 0);
    EXPECT_EQ(CountColour(1, 4), 640 * 350);
    RgbImage shown;
    RenderShown(TheDisplay(), shown);
    // Page 0 is still the visual page, so the full bar on page 1 must not show yet.
    EXPECT_EQ(shown.pixels[0], 0x000000u);
    SetVisualPage(1);
    RenderShown(TheDisplay(), shown);
    EXPECT_EQ(shown.pixels[0], 0xAA0000u);
    // Clears the active page, which is still page 1.
    ClearDevice();
    EXPECT_EQ(CountColour(1, 4), 0);
}

TEST_F(GraphTest, CgaHasOnePage)
{
    Open(DriverCga);
    SetActivePage(1);
    SetVisualPage(1);
    EXPECT_EQ(TheDisplay().activePage, 0);
    EXPECT_EQ(TheDisplay().visualPage, 0);
}

struct SizeCase {
    int16_t driver;
    int x1, y1, x2, y2;
    // Sixteen bits, as ImageSize counts: a block that would need more than 65535 bytes is expected
    // to give 0.
    uint16_t bytes;
};

class ImageSizeTest : public GraphTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(ImageSizeTest, FollowsTheFormula)
{
    const SizeCase& c = GetParam();
    Open(c.driver);
    EXPECT_EQ(ImageSize(c.x1, c.y1, c.x2, c.y2), c.bytes);
}

// The first row worked through: 69 pixels need 9 bytes per plane, four planes make 36 bytes a row,
// and 57 rows plus 6 give 2058. CGA rows count 2 in place of 4.
INSTANTIATE_TEST_SUITE_P(Sizes, ImageSizeTest,
                         ::testing::Values(SizeCase{3, 0, 0, 68, 56, 6 + 57 * 9 * 4},
                                           SizeCase{3, 0, 0, 150, 349, 6 + 350 * 19 * 4},
                                           SizeCase{3, 0, 79, 639, 174, 6 + 96 * 80 * 4},
                                           SizeCase{3, 0, 0, 639, 174, 56006},
                                           SizeCase{3, 0, 0, 639, 349, 0},  // 112006 bytes
                                           SizeCase{3, 0, 0, 7, 0, 10},
                                           SizeCase{1, 0, 0, 35, 33, 6 + 34 * 5 * 2},
                                           SizeCase{1, 0, 0, 319, 199, 16006}));

std::vector<uint8_t> Pattern(int w, int h, int colours)
{
    std::vector<uint8_t> p(static_cast<size_t>(w) * h);
    // Side-by-side pixels differ, so a shift by one column shows up. With 16 colours and width 37,
    // row 0 starts 0, 7, 14, 5 and row 1 starts with 4.
    for (int i = 0; i < w * h; ++i)
        p[i] = static_cast<uint8_t>((i * 7 + i / w) % colours);
    return p;
}

TEST_F(GraphTest, PutImageCopiesEveryPixelInBothLayouts)
{
    for (int16_t driver : {int16_t{3}, int16_t{1}}) {
        Open(driver);
        const int colours = driver == 3 ? 16 : 4;
        const int factor = driver == 3 ? EgaImageFactor : CgaImageFactor;
        // A width of 37 fills 4 bytes and 5 bits of a fifth, so the unused bits at the end of each
        // row are put to the test as well.
        const auto pixels = Pattern(37, 11, colours);
        const auto block = EncodeImage(37, 11, pixels.data(), factor);
        EXPECT_EQ(block.size(), ImageSize(0, 0, 36, 10));
        PutImage(5, 6, block.data(), block.size());
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 37; ++x)
                ASSERT_EQ(Pixel(0, 5 + x, 6 + y), pixels[static_cast<size_t>(y) * 37 + x]) << x << "," << y;
        // The picture covers columns 5 to 41. Column 42 would be hit if the padding bits of the
        // last byte were drawn.
        EXPECT_EQ(Pixel(0, 4, 6), 0);
        EXPECT_EQ(Pixel(0, 42, 6), 0);
    }
}

TEST_F(GraphTest, PutImageClipsAtTheEdges)
{
    Open(DriverCga);
    std::vector<uint8_t> white(20 * 20, 3);
    const auto block = EncodeImage(20, 20, white.data(), CgaImageFactor);
    PutImage(310, 190, block.data(), block.size());
    PutImage(-10, -10, block.data(), block.size());
    // The first picture shows its top left 10 x 10 pixels and the second its bottom right 10 x 10.
    EXPECT_EQ(CountColour(0, 3), 100 + 100);
    EXPECT_EQ(Pixel(0, 319, 199), 3);
    EXPECT_EQ(Pixel(0, 9, 9), 3);
}

TEST_F(GraphTest, PutImageNeverReadsPastTheBlock)
{
    Open(DriverEga);
    // A header that claims 640 x 350 on a block holding two rows and a bit:
    // only the two whole rows are drawn.
    std::vector<uint8_t> block(4 + 2 * 320 + 7, 0xFF);
    // The header holds width - 1 and height - 1, low byte first: 0x027F is 639 and 0x015D is 349.
    block[0] = 0x7F;
    block[1] = 0x02;
    block[2] = 0x5D;
    block[3] = 0x01;
    PutImage(0, 0, block.data(), block.size());
    // A row of 640 pixels takes 80 bytes in each of four planes, 320 in all, so the 7 bytes left
    // over are no whole row. Bits set in every plane give colour 15.
    EXPECT_EQ(CountColour(0, 15), 2 * 640);
    PutImage(0, 10, block.data(), 3);   // not even a header
    PutImage(0, 10, nullptr, 100);
    EXPECT_EQ(CountColour(0, 15), 2 * 640);
}

// The decoder takes a block only when it holds every row its header claims
// (the 2 spare bytes at the end may be missing); otherwise it gives nothing.
TEST(DecodeImageTest, TakesWholeBlocksAndRefusesShortOnes)
{
    struct Case {
        const char* what;
        int factor, width, height;
        long size;   // the block is cut to this many bytes
        bool taken;
    } cases[] = {
        {"EGA whole", EgaImageFactor, 69, 57, 6 + 57 * 36, true},
        {"EGA without the spare bytes", EgaImageFactor, 69, 57, 4 + 57 * 36, true},
        {"EGA one byte short", EgaImageFactor, 69, 57, 4 + 57 * 36 - 1, false},
        {"EGA cut to 200 bytes", EgaImageFactor, 69, 57, 200, false},
        {"CGA whole", CgaImageFactor, 36, 34, 6 + 34 * 10, true},
        {"CGA one byte short", CgaImageFactor, 36, 34, 4 + 34 * 10 - 1, false},
        {"a header alone", EgaImageFactor, 1, 1, 4, false},
        {"not even a header", EgaImageFactor, 1, 1, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto pixels = Pattern(c.width, c.height, c.factor == EgaImageFactor ? 16 : 4);
        std::vector<uint8_t> block = EncodeImage(c.width, c.height, pixels.data(), c.factor);
        // This only ever cuts, as no size in the table exceeds the encoded one. For 69 x 57 on
        // EGA, 4 + 57 * 36 = 2056 bytes are just enough and 2055 are refused.
        block.resize(static_cast<size_t>(c.size));
        // Starting values that no case expects, so a refusal must be seen to set both sizes to 0
        // and to empty the vector.
        int w = -1, h = -1;
        std::vector<uint8_t> decoded(3, 1);
        ASSERT_EQ(DecodeImage(block.data(), block.size(), c.factor, w, h, decoded), c.taken);
        EXPECT_EQ(w, c.taken ? c.width : 0);
        EXPECT_EQ(h, c.taken ? c.height : 0);
        EXPECT_EQ(decoded, c.taken ? pixels : std::vector<uint8_t>{});
    }
}

TEST_F(GraphTest, TextIsDrawnScaledInTheDrawingColourOnly)
{
    Open(DriverEga);
    SetFillStyle(1, 1);
    Bar(0, 0, 100, 40);
    SetColor(14);
    SetTextStyle(0, 0, 2);
    OutTextXY(10, 10, "00035");
    const int set = CountColour(0, 14);
    EXPECT_GT(set, 0);
    EXPECT_EQ(set % 4, 0);   // every glyph pixel became a 2 x 2 block
    for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 640; ++x)
            if (Pixel(0, x, y) == 14) {
                ASSERT_GE(x, 10);
                // Five characters of 8 columns at size 2 take 80 pixels, so the text lies in
                // columns 10 to 89 and rows 10 to 25.
                ASSERT_LT(x, 10 + 5 * 16);
                ASSERT_GE(y, 10);
                ASSERT_LT(y, 26);
            }
    EXPECT_EQ(Pixel(0, 0, 0), 1);   // the background is left alone
}

// Bounding box of the pixels of `colour` on page 0: x1, y1, x2, y2.
std::array<int, 4> Extent(uint8_t colour)
{
    const Display& d = TheDisplay();
    // Starts inside out, so the first matching pixel sets all four sides. Without a match it comes
    // back as it is, with -1 for x2 and y2.
    std::array<int, 4> box{d.width, d.height, -1, -1};
    for (int y = 0; y < d.height; ++y)
        for (int x = 0; x < d.width; ++x)
            if (Pixel(0, x, y) == colour)
                box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
    return box;
}

TEST_F(GraphTest, FontOneDrawsStrokedGlyphsInTheirCell)
{
    Open(DriverCga);
    SetTextStyle(1, 0, 0);
    EXPECT_EQ(TextFont(), 1);
    EXPECT_EQ(TextSize(), 0);
    SetColor(1);
    OutTextXY(10, 20, "A");
    // The stroked A is an open-bottomed outline with a bar: its top row
    // has no pixel at the cell's corners, unlike a filled block.
    const std::array<int, 4> a = Extent(1);
    EXPECT_GE(a[0], 10);
    EXPECT_GE(a[1], 20);
    EXPECT_LE(a[2], 10 + StrokedCellWidth - 1);
    EXPECT_LE(a[3], 20 + StrokedCellHeight - 1);
    EXPECT_EQ(Pixel(0, 10, 20), 0);
    EXPECT_EQ(Pixel(0, 10, 26), 1);   // foot of the left leg
    EXPECT_EQ(Pixel(0, 15, 26), 1);   // foot of the right leg
    EXPECT_EQ(Pixel(0, 12, 23), 1);   // the bar

    // The next character starts one cell further on; size 2 doubles all.
    SetColor(2);
    OutTextXY(10, 40, "AA");
    // The right edge of the second A is one cell width beyond that of the first, which lies at its
    // left edge plus the span of the letter.
    EXPECT_EQ(Extent(2)[2], Extent(2)[0] + StrokedCellWidth + (a[2] - a[0]));
    SetTextStyle(1, 0, 2);
    SetColor(3);
    OutTextXY(100, 100, "A");
    const std::array<int, 4> big = Extent(3);
    // Coordinates are doubled, not pixels: a span of 5 between outer strokes becomes 10, where 2 x
    // 2 blocks would make it 11.
    EXPECT_EQ(big[2] - big[0], 2 * (a[2] - a[0]));
    EXPECT_EQ(big[3] - big[1], 2 * (a[3] - a[1]));
}

TEST_F(GraphTest, OtherFontsFallBackToTheBitmapFont)
{
    Open(DriverCga);
    SetTextStyle(4, 0, 0);
    // Font 4 is taken as font 0, and size 0 is then raised to 1, whereas font 1 keeps its 0.
    EXPECT_EQ(TextFont(), 0);
    EXPECT_EQ(TextSize(), 1);
}

}  // namespace
