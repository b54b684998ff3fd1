// The window as the X server shows it: the screen fitted into the 4:3
// area, black bars around it, at the size it opens with and after the
// player resizes it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>

#include "platform/sdl/sdl_video.h"
#include "platform/video/display.h"
#include "shown_check.h"
#include "x_capture.h"

namespace {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_TRUE(video_.Open(1, false)) << SDL_GetError();
        PaintTestPattern();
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

    void ExpectShown(int w, int h) { ExpectWindowShows(video_.Window(), w, h); }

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
