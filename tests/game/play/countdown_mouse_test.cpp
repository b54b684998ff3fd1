// The countdown's steps and display, and the mouse's translation into
// commands.
#include <gtest/gtest.h>

#include <ostream>

#include "game/mouse/mouse.h"
#include "game/play/countdown.h"
#include "game/state/game_state.h"
#include "platform/input/key_codes.h"
#include "platform/platform.h"
#include "platform/video/display.h"
#include "play_fixture.h"

namespace {

// Counts the pixels of one colour on the active page, both corners included. Pages are stored row
// by row, so a pixel is at y * width + x. Nothing clips the box, so it must lie within the
// display's size.
int CountInBox(uint8_t colour, int x1, int y1, int x2, int y2)
{
    const Display& d = TheDisplay();
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            n += d.pages[d.activePage][static_cast<size_t>(y) * d.width + x] == colour;
    return n;
}

struct CountdownCase {
    int16_t before;
    const char* shown;
};

// GetParam works only in the TEST_P body; the TEST_F tests on this class have no parameter and set
// their own start values.
class CountdownTest : public PlayFixture, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(CountdownTest, StepsOnceAndShowsThreeDigits)
{
    Start("100000 close\n");
    gs.timeLeft = GetParam().before;
    gs.lastSecond = 59;   // the clock shows another second
    CountdownTick();
    EXPECT_EQ(gs.timeLeft, GetParam().before - 1);
    EXPECT_EQ(gs.numberText, GetParam().shown);
    EXPECT_EQ(gs.lastSecond, 0);
    EXPECT_GT(CountInBox(14, 50, 100, 99, 117), 0);
    // The box holds as many pixels of colour 14 as the whole 640x350 screen, so the digits left
    // none outside it.
    EXPECT_EQ(CountInBox(14, 0, 0, 639, 349), CountInBox(14, 50, 100, 99, 117));
}

// 100 to "099" and 8 to "007" show the zero padding, and 1 to "000" the last step down to zero.
INSTANTIATE_TEST_SUITE_P(Values, CountdownTest,
                         ::testing::Values(CountdownCase{161, "160"}, CountdownCase{100, "099"},
                                           CountdownCase{8, "007"}, CountdownCase{1, "000"}));

TEST_F(CountdownTest, CallsWithinTheSameSecondChangeNothing)
{
    Start("100000 close\n", 1);
    gs.timeLeft = 161;
    gs.lastSecond = 0;   // 12:00:00 on the virtual clock
    // At one millisecond a call, 900 calls stay inside the first second. The 200 that follow bring
    // the total to 1100, past one second but short of two, so exactly one step is due.
    for (int i = 0; i < 900; ++i)
        CountdownTick();
    EXPECT_EQ(gs.timeLeft, 161);
    EXPECT_EQ(CountInBox(2, 0, 0, 319, 199), 0);
    for (int i = 0; i < 200; ++i)   // each read of the time is a millisecond
        CountdownTick();
    EXPECT_EQ(gs.timeLeft, 160);
    EXPECT_GT(CountInBox(2, 25, 55, 50, 63), 0);
}

TEST_F(CountdownTest, ANewDrawingErasesTheOldDigits)
{
    Start("100000 close\n");
    gs.timeLeft = 189;
    gs.lastSecond = 59;
    CountdownTick();   // 188: wide digits
    const int before = CountInBox(14, 50, 100, 99, 117);
    // The first tick set lastSecond to the clock's second; without putting 59 back, the second
    // tick would fall in the same second and draw nothing.
    gs.lastSecond = 59;
    gs.timeLeft = 112;
    CountdownTick();   // 111: narrow digits
    // Drawing over digits that were still there could not lower the count, so a smaller one means
    // the old ones were erased.
    EXPECT_LT(CountInBox(14, 50, 100, 99, 117), before);
}

// --- Mouse -------------------------------------------------------------

class MouseTest : public PlayFixture {
protected:
    // The script's lines must come in before the close at 100000, which lies far beyond the polls.
    // Centring comes after the reset, so that each scripted move is measured from (320, 96).
    void StartMouse(const std::string& script)
    {
        Start(script + "100000 close\n");
        gs.mouseEnabled = 1;
        MouseReset();
        MouseCentre();
    }
    // Lets the script's events up to `ms` happen, then polls once.
    void PollAt(int ms)
    {
        // `ms` is a time on the script's clock, not a wait, so calls must go forward in time: a
        // smaller value than the last would wrap in uint16_t to a delay of about a minute.
        Delay(static_cast<uint16_t>(ms - now_));
        now_ = ms;
        // Cleared before the poll, so that what a test reads afterwards comes from this poll
        // alone.
        gs.command = NoCommand;
        gs.mouseEvent = 0;
        PollMouse();
    }
    // Asks the driver itself, since the tests must see whether a poll moved the pointer back; the
    // buttons and the other axis are dropped.
    static uint16_t DriverX()
    {
        uint16_t b, x, y;
        MouseDriverRead(b, x, y);
        return x;
    }
    static uint16_t DriverY()
    {
        uint16_t b, x, y;
        MouseDriverRead(b, x, y);
        return y;
    }
    int now_ = 0;
};

// 31 positions from the centre (320, 96) are nothing in every direction,
// 32 are a step; a step puts the pointer back to the centre on its axis.
struct ThresholdCase {
    const char* what;
    const char* moves;   // script lines before the poll at 15 ms
    int command;         // 0: none
    uint16_t x, y;       // where the driver's pointer is after the poll
};

// GoogleTest finds this by argument lookup and prints the case's name in place of the struct's raw
// bytes.
void PrintTo(const ThresholdCase& c, std::ostream* os) { *os << c.what; }

class MouseThresholdTest : public MouseTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(MouseThresholdTest, ThirtyOnePositionsAreNothingAndThirtyTwoAStep)
{
    const ThresholdCase& c = GetParam();
    StartMouse(c.moves);
    PollAt(15);
    EXPECT_EQ(gs.mouseEvent, c.command != 0);
    EXPECT_EQ(gs.command, c.command != 0 ? c.command : NoCommand);
    EXPECT_EQ(DriverX(), c.x);
    EXPECT_EQ(DriverY(), c.y);
}

// The 31 cases leave the pointer where the move took it (320 + 31 = 351, 96 - 31 = 65), the 32
// cases put it back. `what` becomes part of the test's name, so it must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Directions, MouseThresholdTest,
    ::testing::Values(ThresholdCase{"Right31", "10 mouse move 31 0\n", 0, 351, 96},
                      ThresholdCase{"Right32", "10 mouse move 32 0\n", KeyRight, 320, 96},
                      ThresholdCase{"Left31", "10 mouse move -31 0\n", 0, 289, 96},
                      ThresholdCase{"Left32", "10 mouse move -32 0\n", KeyLeft, 320, 96},
                      ThresholdCase{"Down31", "10 mouse move 0 31\n", 0, 320, 127},
                      ThresholdCase{"Down32", "10 mouse move 0 32\n", KeyDown, 320, 96},
                      ThresholdCase{"Up31", "10 mouse move 0 -31\n", 0, 320, 65},
                      ThresholdCase{"Up32", "10 mouse move 0 -32\n", KeyUp, 320, 96}),
    [](const ::testing::TestParamInfo<ThresholdCase>& p) { return std::string(p.param.what); });

TEST_F(MouseTest, MotionOnBothAxesGivesTheVerticalCommandAndRecentresBoth)
{
    StartMouse("10 mouse move 40 -40\n");
    // Both axes are past the threshold of 32, yet one poll gives one command: the sideways motion
    // is used up without a KeyRight.
    PollAt(15);
    EXPECT_EQ(gs.command, KeyUp);
    EXPECT_EQ(DriverX(), 320);
    EXPECT_EQ(DriverY(), 96);
}

TEST_F(MouseTest, AHeldButtonGivesOneCommandUntilReleased)
{
    StartMouse("10 mouse press left\n30 mouse release left\n40 mouse press right\n");
    PollAt(15);
    EXPECT_TRUE(gs.mouseEvent);
    EXPECT_EQ(gs.command, 1);
    PollAt(20);
    EXPECT_FALSE(gs.mouseEvent) << "held: no second command";
    // The release at 30 is seen here and gives no command of its own; only the new press at 40
    // does.
    PollAt(35);
    EXPECT_FALSE(gs.mouseEvent);
    PollAt(45);
    EXPECT_TRUE(gs.mouseEvent);
    EXPECT_EQ(gs.command, KeyEnter);
}

TEST_F(MouseTest, MotionWhileAButtonIsHeldWaitsForTheRelease)
{
    StartMouse("10 mouse press left\n20 mouse move 50 0\n30 mouse release left\n");
    PollAt(15);
    PollAt(25);
    EXPECT_FALSE(gs.mouseEvent);
    // 320 + 50: the motion stays in the driver's position, so the poll at 36 still finds it and
    // gives KeyRight with no further move.
    EXPECT_EQ(DriverX(), 370) << "not recentred while latched";
    PollAt(35);   // this poll sees the release and ends the latch
    EXPECT_FALSE(gs.mouseEvent);
    PollAt(36);
    EXPECT_EQ(gs.command, KeyRight);
}

TEST_F(MouseTest, AButtonInThePollOfAMotionWins)
{
    StartMouse("10 mouse move 40 0\n10 mouse press left\n");
    PollAt(15);
    EXPECT_EQ(gs.command, 1);
    // The motion of 40 is past the threshold, so the pointer is recentred although the button's
    // command stands; the motion is lost, not kept for a later poll.
    EXPECT_EQ(DriverX(), 320);
}

TEST_F(MouseTest, BothButtonsAtOnceGiveNothing)
{
    StartMouse("10 mouse press left\n10 mouse press right\n");
    PollAt(15);
    EXPECT_FALSE(gs.mouseEvent);
    // Both button bits are set, 1 + 2 = 3: the state is recorded even though no command comes of
    // it.
    EXPECT_EQ(gs.mouseButtons, 3);
}

}  // namespace
