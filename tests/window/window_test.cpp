// The window as the X server shows it: the screen fitted into the 4:3
// area, black bars around it, at the size it opens with and after the
// player resizes it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/video/display.h"
#include "platform/video/scaler.h"
#include "platform/sdl/sdl_video.h"
#include "x_capture.h"

namespace {

struct Area {
    int x, y, w, h;
};

// The largest 4:3 area, centred.
Area AreaOf(int w, int h)
{
    Area a{0, 0, w, w * 3 / 4};
    if (w * 3 > h * 4)
        a = {0, 0, h * 4 / 3, h};
    a.x = (w - a.w) / 2;
    a.y = (h - a.h) / 2;
    return a;
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_TRUE(video_.Open(1, false)) << SDL_GetError();
        // Every colour of the EGA palette in diagonal bands.
        DisplaySetGraphics(ScreenMode::Ega);
        Display& d = TheDisplay();
        for (int y = 0; y < d.height; ++y)
            for (int x = 0; x < d.width; ++x)
                d.pages[d.visualPage][static_cast<size_t>(y) * d.width + x] = static_cast<uint8_t>((x / 7 + y / 5) % 16);
        ++d.revision;
    }

    void TearDown() override
    {
        video_.Close();
        SDL_Quit();
    }

    void Resize(int w, int h)
    {
        // Wholly on the screen, or the server has no image of it to give.
        SDL_SetWindowPosition(video_.Window(), 0, 0);
        SDL_SetWindowSize(video_.Window(), w, h);
        for (int i = 0; i < 200; ++i) {
            SDL_PumpEvents();
            int nowW = 0, nowH = 0;
            SDL_GetWindowSize(video_.Window(), &nowW, &nowH);
            if (nowW == w && nowH == h)
                break;
            SDL_Delay(5);
        }
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        video_.Present();
    }

    void ExpectShown(int w, int h)
    {
        int shownW = 0, shownH = 0;
        std::vector<uint32_t> shown;
        ASSERT_TRUE(CaptureWindow(video_.Window(), shownW, shownH, shown));
        ASSERT_EQ(shownW, w);
        ASSERT_EQ(shownH, h);
        const Area a = AreaOf(w, h);
        RgbImage screen;
        RenderShown(TheDisplay(), screen);
        std::vector<uint32_t> fitted(static_cast<size_t>(a.w) * a.h);
        ScaleToArea(screen, fitted.data(), a.w, a.w, a.h);
        EXPECT_EQ(shown[static_cast<size_t>(a.y) * w + a.x], screen.pixels.front()) << "top left";
        EXPECT_EQ(shown[static_cast<size_t>(a.y + a.h - 1) * w + a.x + a.w - 1], screen.pixels.back())
            << "bottom right";
        int wrong = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool inside = x >= a.x && x < a.x + a.w && y >= a.y && y < a.y + a.h;
                const uint32_t want =
                    inside ? fitted[static_cast<size_t>(y - a.y) * a.w + (x - a.x)] : 0u;
                if (shown[static_cast<size_t>(y) * w + x] != want && wrong++ < 5)
                    ADD_FAILURE() << w << "x" << h << " at " << x << "," << y << (inside ? " (area)" : " (bar)");
            }
        EXPECT_EQ(wrong, 0);
    }

    SdlVideo video_;
};

TEST_F(WindowTest, OpensAtScaleOneShowingTheWholeScreen)
{
    video_.Present();
    ExpectShown(640, 480);
}

TEST_F(WindowTest, KeepsTheAspectWhenResized)
{
    const int sizes[][2] = {{1000, 500}, {500, 700}, {1021, 766}, {640, 480}};
    for (const auto& s : sizes) {
        Resize(s[0], s[1]);
        ExpectShown(s[0], s[1]);
    }
}

TEST_F(WindowTest, ShowsEachChangeOfTheScreen)
{
    video_.Present();
    Display& d = TheDisplay();
    std::fill(d.pages[d.visualPage].begin(), d.pages[d.visualPage].end(), uint8_t{14});
    ++d.revision;
    video_.PresentIfChanged();
    ExpectShown(640, 480);
}

TEST_F(WindowTest, OffersTheGamesIcon)
{
    int w = 0, h = 0;
    ASSERT_TRUE(WindowIconSize(video_.Window(), w, h));
    EXPECT_EQ(w, 48);
    EXPECT_EQ(h, 48);
}

}  // namespace
