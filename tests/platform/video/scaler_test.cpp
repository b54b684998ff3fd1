// The window's software scaler: whole multiples are exact, other sizes
// keep edges to one blended pixel, and nothing is written outside the area.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/video/scaler.h"

namespace {

constexpr uint32_t White = 0xFFFFFF;
constexpr uint32_t Red = 0xFF0000;
constexpr uint32_t Blue = 0x0000FF;
// The scaler writes 0x00RRGGBB only, so this marks pixels it never wrote.
constexpr uint32_t Unwritten = 0xDE000000;

RgbImage Image(int w, int h, uint32_t (*colour)(int x, int y, int w, int h))
{
    RgbImage img;
    img.width = w;
    img.height = h;
    img.pixels.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.pixels[static_cast<size_t>(y) * w + x] = colour(x, y, w, h);
    return img;
}

// Four quarters, white and black like a chessboard: one vertical and one
// horizontal edge through the middle.
uint32_t Quarters(int x, int y, int w, int h) { return (x < w / 2) != (y < h / 2) ? White : 0; }

std::vector<uint32_t> Scale(const RgbImage& img, int w, int h)
{
    std::vector<uint32_t> out(static_cast<size_t>(w) * h, Unwritten);
    ScaleToArea(img, out.data(), w, w, h);
    return out;
}

struct Size {
    int srcW, srcH, outW, outH;
};

class ScalerSizes : public ::testing::TestWithParam<Size> {};

// Text, CGA and EGA screens in windows of usual and odd sizes, including
// ones smaller than the screen (the window's minimum is half the 4:3 area).
INSTANTIATE_TEST_SUITE_P(Screens, ScalerSizes,
                         ::testing::Values(Size{640, 350, 640, 480}, Size{640, 350, 1440, 1080},
                                           Size{320, 200, 1440, 1080}, Size{640, 400, 800, 600},
                                           Size{640, 350, 1021, 766}, Size{320, 200, 320, 240},
                                           Size{640, 350, 333, 250}, Size{640, 400, 2880, 2160}),
                         [](const ::testing::TestParamInfo<Size>& param) {
                             const Size& s = param.param;
                             return std::to_string(s.srcW) + "x" + std::to_string(s.srcH) + "_to_" +
                                    std::to_string(s.outW) + "x" + std::to_string(s.outH);
                         });

TEST_P(ScalerSizes, EdgesStayCrispAndInPlace)
{
    const Size s = GetParam();
    const std::vector<uint32_t> out = Scale(Image(s.srcW, s.srcH, Quarters), s.outW, s.outH);
    // Along every row and every column: exactly one change of colour, over
    // at most one blended pixel, where the edge falls in proportion.
    const auto check = [&](int n, int edgeAt, auto at, const char* what, int line) {
        int firstMixed = -1, mixed = 0, firstOther = n;
        const uint32_t start = at(0);
        for (int i = 0; i < n; ++i) {
            const uint32_t p = at(i);
            ASSERT_NE(p & 0xFF000000, 0xDE000000u) << what << " " << line << " pixel " << i << " unwritten";
            if (p != White && p != 0) {
                mixed++;
                firstMixed = i;
            } else if (p != start && firstOther == n) {
                firstOther = i;
            }
        }
        ASSERT_LE(mixed, 1) << what << " " << line;
        ASSERT_LT(firstOther, n) << what << " " << line << ": no edge";
        for (int i = firstOther; i < n; ++i)
            ASSERT_TRUE(at(i) != start || i == firstMixed) << what << " " << line << ": a second edge at " << i;
        EXPECT_NEAR(firstOther, edgeAt, 1.5) << what << " " << line;
    };
    for (int y = 0; y < s.outH; y += 7)
        check(s.outW, s.outW / 2, [&](int x) { return out[static_cast<size_t>(y) * s.outW + x]; }, "row", y);
    for (int x = 0; x < s.outW; x += 7)
        check(s.outH, s.outH / 2, [&](int y) { return out[static_cast<size_t>(y) * s.outW + x]; }, "column", x);
}

TEST_P(ScalerSizes, OneColourStaysOneColour)
{
    const Size s = GetParam();
    const RgbImage img = Image(s.srcW, s.srcH, [](int, int, int, int) -> uint32_t { return 0x55AAFF; });
    for (uint32_t p : Scale(img, s.outW, s.outH)) ASSERT_EQ(p, 0x55AAFFu);
}

// A screen changed in a few rows (the countdown's digits, one cell of the
// board, the first and the last rows): scaling again only the output rows
// they reach gives the same pixels as scaling the whole screen.
TEST_P(ScalerSizes, ChangedRowsAloneGiveTheWholeScaling)
{
    const Size s = GetParam();
    const RgbImage before = Image(s.srcW, s.srcH, Quarters);
    for (const auto& [first, end] : {std::pair{s.srcH / 3, s.srcH / 3 + 7}, std::pair{0, 1},
                                     std::pair{s.srcH - 1, s.srcH}, std::pair{s.srcH / 2 - 1, s.srcH / 2 + 1}}) {
        RgbImage after = before;
        for (int y = first; y < end; ++y)
            for (int x = s.srcW / 4; x < s.srcW; ++x) after.pixels[static_cast<size_t>(y) * s.srcW + x] = Red;
        std::vector<uint32_t> out = Scale(before, s.outW, s.outH);
        const auto [from, to] = RowsReached(s.srcH, s.outH, first, end);
        ASSERT_LT(from, to);
        ScaleRowsToArea(after, out.data(), s.outW, s.outW, s.outH, from, to);
        EXPECT_EQ(out, Scale(after, s.outW, s.outH)) << "source rows " << first << " to " << end;
    }
}

TEST(Scaler, RowsReachedOfNoRowsOrAll)
{
    EXPECT_EQ(RowsReached(350, 585, 10, 10), std::pair(0, 0));
    EXPECT_EQ(RowsReached(350, 585, 0, 350), std::pair(0, 585));
    EXPECT_EQ(RowsReached(0, 585, 0, 1), std::pair(0, 0));
}

TEST(Scaler, WholeMultiplesCopyEachPixelExactly)
{
    const RgbImage img = Image(5, 3, [](int x, int y, int, int) { return static_cast<uint32_t>(0x10203 * (x + 7 * y)); });
    for (int k : {1, 2, 3}) {
        const std::vector<uint32_t> out = Scale(img, 5 * k, 3 * k);
        for (int y = 0; y < 3 * k; ++y)
            for (int x = 0; x < 5 * k; ++x)
                ASSERT_EQ(out[static_cast<size_t>(y) * 5 * k + x], img.pixels[static_cast<size_t>(y / k) * 5 + x / k])
                    << "k " << k << " at " << x << "," << y;
    }
}

TEST(Scaler, MixesEachChannelOnItsOwn)
{
    // Red beside blue, enlarged 1.5 times: the blended pixel between them
    // is a mix of red and blue, with no green and nothing carried over.
    const RgbImage img = Image(2, 1, [](int x, int, int, int) { return x == 0 ? Red : Blue; });
    const std::vector<uint32_t> out = Scale(img, 3, 1);
    EXPECT_EQ(out[0], Red);
    EXPECT_EQ(out[2], Blue);
    const uint32_t r = out[1] >> 16, g = (out[1] >> 8) & 0xFF, b = out[1] & 0xFF;
    EXPECT_EQ(g, 0u);
    EXPECT_GT(r, 0u);
    EXPECT_GT(b, 0u);
    EXPECT_NEAR(r + b, 255, 1);
}

TEST(Scaler, WritesOnlyItsAreaOfAWiderSurface)
{
    // A 7 x 5 area at (3, 2) of a 16 x 9 surface.
    constexpr int pitch = 16, rows = 9, x0 = 3, y0 = 2, w = 7, h = 5;
    std::vector<uint32_t> surface(pitch * rows, Unwritten);
    ScaleToArea(Image(4, 3, Quarters), surface.data() + y0 * pitch + x0, pitch, w, h);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < pitch; ++x) {
            const bool inside = x >= x0 && x < x0 + w && y >= y0 && y < y0 + h;
            EXPECT_EQ(surface[static_cast<size_t>(y) * pitch + x] == Unwritten, !inside) << x << "," << y;
        }
}

TEST(Scaler, NothingToScaleWritesNothing)
{
    RgbImage shortPixels = Image(4, 4, Quarters);
    shortPixels.pixels.resize(15);
    const RgbImage cases[] = {RgbImage{}, Image(4, 0, Quarters), shortPixels};
    for (const RgbImage& img : cases) {
        const std::vector<uint32_t> out = Scale(img, 8, 8);
        for (uint32_t p : out) ASSERT_EQ(p, Unwritten);
    }
    std::vector<uint32_t> one(1, Unwritten);
    ScaleToArea(Image(4, 4, Quarters), one.data(), 1, 0, 1);
    EXPECT_EQ(one[0], Unwritten);
}

}  // namespace
