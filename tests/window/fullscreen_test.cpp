// The window's size and fullscreen under an X server without a window
// manager, where nothing but the game moves or resizes the window: the
// first size, Alt+Enter there and back, --fullscreen, and fullscreen after
// a resize. Every case reads the window's pixels back from the server.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/sdl/sdl_video.h"
#include "shown_check.h"
#include "x_capture.h"

namespace {

class FullscreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_EQ(SDL_GetDisplayBounds(0, &desktop_), 0) << SDL_GetError();
        PaintTestPattern();
    }

    void TearDown() override
    {
        video_.Close();
        SDL_Quit();
    }

    void Open(int scale, bool fullscreen)
    {
        ASSERT_TRUE(video_.Open(scale, fullscreen)) << SDL_GetError();
    }

    // What the game does on a window event: draw at the window's size.
    void Settle(int w, int h)
    {
        EXPECT_TRUE(WaitForWindowSize(video_.Window(), w, h)) << "the window never became " << w << "x" << h;
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        video_.Present();
    }

    void ExpectFullscreen()
    {
        Settle(desktop_.w, desktop_.h);
        ExpectWindowShows(video_.Window(), desktop_.w, desktop_.h);
    }

    void ExpectWindowed(int w, int h)
    {
        Settle(w, h);
        ExpectWindowShows(video_.Window(), w, h);
    }

    SDL_Rect desktop_{};
    SdlVideo video_;
};

// The largest 4:3 size in 85 % of the desktop, for the desktops the tests
// run on.
TEST_F(FullscreenTest, FirstWindowFillsMostOfTheDesktopAt4To3)
{
    struct Case {
        int desktopW, desktopH, w, h;
    };
    const Case cases[] = {{1280, 1024, 1088, 816}, {1920, 1080, 1224, 918}, {1024, 768, 868, 651}};
    const Case* found = nullptr;
    for (const Case& c : cases)
        if (c.desktopW == desktop_.w && c.desktopH == desktop_.h)
            found = &c;
    ASSERT_NE(found, nullptr) << "no expected size for a " << desktop_.w << "x" << desktop_.h << " desktop";
    Open(0, false);
    ExpectWindowed(found->w, found->h);
}

TEST_F(FullscreenTest, ScaleForcesTheSize)
{
    Open(2, false);
    ExpectWindowed(1280, 960);
}

TEST_F(FullscreenTest, AltEnterTwiceGoesFullscreenAndBack)
{
    Open(1, false);
    ExpectWindowed(640, 480);
    video_.ToggleFullscreen();
    ExpectFullscreen();
    video_.ToggleFullscreen();
    ExpectWindowed(640, 480);
    video_.ToggleFullscreen();
    ExpectFullscreen();
}

TEST_F(FullscreenTest, StartsFullscreenAndLeavesItForTheChosenSize)
{
    Open(1, true);
    ExpectFullscreen();
    video_.ToggleFullscreen();
    ExpectWindowed(640, 480);
}

TEST_F(FullscreenTest, ResizedWindowComesBackAtItsSize)
{
    Open(1, false);
    // Wholly on the screen, or the server has no image of it to give.
    SDL_SetWindowPosition(video_.Window(), 0, 0);
    SDL_SetWindowSize(video_.Window(), 1000, 500);
    ExpectWindowed(1000, 500);
    video_.ToggleFullscreen();
    ExpectFullscreen();
    video_.ToggleFullscreen();
    ExpectWindowed(1000, 500);
}

}  // namespace
