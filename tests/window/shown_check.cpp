// Comparing what the X server shows with the fitted screen.
#include "shown_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/video/display.h"
#include "platform/video/scaler.h"
#include "x_capture.h"

namespace {

// Works out what a window of a given size should show and compares that, pixel by pixel, with what
// the X server returns. The test pattern goes into the shared display, and the check renders that
// same display again, so the page must not change between presenting and checking. Nothing here
// draws into the window, and the check itself does not wait: callers let the size settle and
// present first.
struct Area {
    int x, y, w, h;
};

// The largest 4:3 area, centred.
Area AreaOf(int w, int h)
{
    // The width sets the size unless the window is wider than 4:3. For 1000x500, 3000 exceeds
    // 2000, so the area is 666x500 with x at 167; 500x700 gives 500x375 with y at 162.
    Area a{0, 0, w, w * 3 / 4};
    if (w * 3 > h * 4)
        a = {0, 0, h * 4 / 3, h};
    a.x = (w - a.w) / 2;
    a.y = (h - a.h) / 2;
    return a;
}

}  // namespace

void PaintTestPattern()
{
    DisplaySetGraphics(ScreenMode::Ega);
    Display& d = TheDisplay();
    for (int y = 0; y < d.height; ++y)
        for (int x = 0; x < d.width; ++x)
            d.pages[d.visualPage][static_cast<size_t>(y) * d.width + x] = static_cast<uint8_t>((x / 7 + y / 5) % 16);
    ++d.revision;
}

bool WaitForWindowSize(SDL_Window* window, int w, int h)
{
    for (int i = 0; i < 200; ++i) {
        SDL_PumpEvents();
        int shownW = 0, shownH = 0;
        if (RealWindowSize(window, shownW, shownH) && shownW == w && shownH == h)
            return true;
        SDL_Delay(5);
    }
    return false;
}

void ExpectWindowShows(SDL_Window* window, int w, int h)
{
    int shownW = 0, shownH = 0;
    std::vector<uint32_t> shown;
    ASSERT_TRUE(CaptureWindow(window, shownW, shownH, shown));
    // These must stop the check, because the indexing below relies on shown holding w times h
    // pixels.
    ASSERT_EQ(shownW, w);
    ASSERT_EQ(shownH, h);
    const Area a = AreaOf(w, h);
    RgbImage screen;
    RenderShown(TheDisplay(), screen);
    std::vector<uint32_t> fitted(static_cast<size_t>(a.w) * a.h);
    ScaleToArea(screen, fitted.data(), a.w, a.w, a.h);
    // The corners are compared with the unscaled image, so this does not depend on the result of
    // ScaleToArea.
    EXPECT_EQ(shown[static_cast<size_t>(a.y) * w + a.x], screen.pixels.front()) << "top left";
    EXPECT_EQ(shown[static_cast<size_t>(a.y + a.h - 1) * w + a.x + a.w - 1], screen.pixels.back())
        << "bottom right";
    int wrong = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool inside = x >= a.x && x < a.x + a.w && y >= a.y && y < a.y + a.h;
            const uint32_t want = inside ? fitted[static_cast<size_t>(y - a.y) * a.w + (x - a.x)] : 0u;
            // The counter moves only on a mismatch; the first five are reported singly and the
            // rest only add to the total.
            if (shown[static_cast<size_t>(y) * w + x] != want && wrong++ < 5)
                ADD_FAILURE() << w << "x" << h << " at " << x << "," << y << (inside ? " (area)" : " (bar)");
        }
    EXPECT_EQ(wrong, 0) << "pixels differing from the fitted screen in a " << w << "x" << h << " window";
}
