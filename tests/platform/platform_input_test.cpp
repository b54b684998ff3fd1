// Input the hosts hand the platform: a held direction or key repeats on the
// platform's clock until let go, and numbers off the game's screen or
// beyond its mouse buttons are refused before the game sees them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/input/key_codes.h"
#include "platform/platform.h"
#include "platform/platform_core.h"
#include "test_platform.h"

namespace {

// The second codes of the extended keys the game has read so far.
std::vector<int> ArrowsRead()
{
    std::vector<int> read;
    while (KeyPressed())
        if (ReadKey() == 0)
            read.push_back(ReadKey());
    return read;
}

TEST(HeldInputTest, AHeldDirectionRepeatsAfterItsDelayThenAtItsInterval)
{
    HeadlessPlatform platform("5000 close\n");
    PlatformPadButton(PadButton::Right, true);   // pressed at 0
    PlatformGivePending();   // as a backend does when its time advances
    for (int64_t now : {399, 400, 450, 499, 500, 600})
        PlatformApplyDue(now);
    EXPECT_EQ(ArrowsRead(), (std::vector<int>{KeyRight, KeyRight, KeyRight, KeyRight}));
    PlatformPadButton(PadButton::Right, false);
    PlatformGivePending();   // as a backend does when its time advances
    PlatformApplyDue(2000);
    EXPECT_EQ(ArrowsRead(), std::vector<int>{}) << "let go, it stops";
}

TEST(HeldInputTest, TheLatestDirectionRepeatsAndAnOlderOnesReleaseLeavesIt)
{
    HeadlessPlatform platform("5000 close\n");
    PlatformPadButton(PadButton::Right, true);
    PlatformGivePending();   // as a backend does when its time advances
    PlatformPadButton(PadButton::Up, true);
    PlatformGivePending();   // as a backend does when its time advances
    PlatformPadButton(PadButton::Right, false);
    PlatformGivePending();   // as a backend does when its time advances
    PlatformPadButton(PadButton::A, false);
    PlatformGivePending();   // as a backend does when its time advances
    PlatformApplyDue(400);
    EXPECT_EQ(ArrowsRead(), (std::vector<int>{KeyRight, KeyUp, KeyUp}));
}

TEST(HeldInputTest, OtherButtonsPressOnceAndAHeldKeyRepeatsLikeADirection)
{
    HeadlessPlatform platform("5000 close\n");
    PlatformPadButton(PadButton::A, true);
    PlatformGivePending();   // as a backend does when its time advances
    PlatformApplyDue(1000);
    ASSERT_TRUE(KeyPressed());
    EXPECT_EQ(ReadKey(), KeyEnter);
    EXPECT_FALSE(KeyPressed()) << "A does not repeat";
    PlatformKeyHeld(Arrow(KeyDown), true);   // the page's on-screen arrow
    PlatformGivePending();   // as a backend does when its time advances
    PlatformApplyDue(1400);
    PlatformKeyHeld(Arrow(KeyDown), false);
    PlatformGivePending();   // as a backend does when its time advances
    PlatformApplyDue(1500);
    EXPECT_EQ(ArrowsRead(), (std::vector<int>{KeyDown, KeyDown}));
}

TEST(CheckedInputTest, AMouseButtonTheGameDoesNotKnowIsRefused)
{
    HeadlessPlatform platform("5000 close\n");
    MouseDriverReset();
    for (int button : {-1, 2, 3, 15, 16, 31, 32, 64, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(button);
        EXPECT_FALSE(PlatformMouseButton(button, true));
        PlatformGivePending();   // as a backend does when its time advances
        uint16_t buttons = 0, x = 0, y = 0;
        MouseDriverRead(buttons, x, y);
        EXPECT_EQ(buttons, 0);
    }
    EXPECT_TRUE(PlatformMouseButton(1, true));
    PlatformGivePending();   // as a backend does when its time advances
    uint16_t buttons = 0, x = 0, y = 0;
    MouseDriverRead(buttons, x, y);
    EXPECT_EQ(buttons, 2);
}

TEST(CheckedInputTest, ATapOffTheScreenIsRefused)
{
    HeadlessPlatform platform("5000 close\n");
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    const struct {
        double x, y;
        bool taken;
    } cases[] = {
        {0.5, 0.5, true},   {0, 0, true},      {0.999, 0.999, true}, {1, 0.5, false},
        {0.5, 1, false},    {-0.001, 0.5, false}, {nan, 0.5, false},  {0.5, nan, false},
        {inf, 0.5, false},  {0.5, -inf, false}, {1e300, 0.5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        EXPECT_EQ(PlatformTap(c.x, c.y), c.taken);
    }
}

}  // namespace
