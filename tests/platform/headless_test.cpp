// The headless backend: virtual clock, scripted keys, trace, snapshots.
#include <gtest/gtest.h>

#include "base/run_error.h"
#include "game/screen/graph.h"
#include "game/state/game_state.h"
#include "platform/input/key_codes.h"
#include "platform/platform.h"
#include "platform/video/display.h"
#include "png_read.h"
#include "test_platform.h"

namespace {

// Drives the game-facing calls against a scripted platform and compares the trace, the keys read
// and the snapshots with what the script says. Each script line holds a time in milliseconds and
// an event, which takes effect when the virtual clock gets there; delays, blocking reads and
// polling loops move that clock. A HeadlessPlatform must therefore be built before the first call
// of a test. The end of a run arrives as a ProgramExit thrown out of whichever call was moving the
// clock, and ExitCodeOf turns it into its code, or -1 if the body simply returns.
int ExitCodeOf(void (*body)())
{
    try {
        body();
    } catch (const ProgramExit& exit) {
        return exit.code;
    }
    return -1;
}

TEST(HeadlessTest, DelayAndTonesAreTracedOnTheVirtualClock)
{
    HeadlessPlatform platform("5000 close\n");
    Delay(40);
    Sound(200);
    Delay(10);
    NoSound();
    Delay(870);
    Sound(32);
    NoSound();
    // Only the delays move the clock: 40, then 40 + 10 = 50, then 50 + 870 = 920. The last tone
    // starts and stops in the same millisecond, and both lines must still appear.
    EXPECT_EQ(platform.Trace(), (std::vector<std::string>{"40 tone 200", "50 silent", "920 tone 32", "920 silent"}));
}

TEST(HeadlessTest, KeyWaitingTestsInsideSoundsTakeNoTime)
{
    HeadlessPlatform platform("5000 close\n");
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(KeyPressed());
    Sound(100);
    // Had the five polls been charged as a busy loop, the tone would carry a later time than 0.
    EXPECT_EQ(platform.Trace(), std::vector<std::string>{"0 tone 100"});
}

TEST(HeadlessTest, BusyLoopsPassAboutOneMillisecondPerPass)
{
    HeadlessPlatform platform("300 key x\n1000 close\n");
    int passes = 0;
    while (!KeyPressed())
        ++passes;
    // A few passes are free before the loop is recognised.
    EXPECT_GE(passes, 300);
    EXPECT_LE(passes, 310);
    EXPECT_EQ(ReadKey(), 'x');
    // A key is traced when it is read, by its code: 'x' is 120.
    EXPECT_EQ(platform.Trace(), std::vector<std::string>{"300 key 120"});
}

TEST(HeadlessTest, EveryTimeOfDayReadIsOneMillisecond)
{
    PlatformOptions options;
    // 23:59:59.990, ten milliseconds before midnight.
    options.clockMs = ((23 * 60 + 59) * 60 + 59) * 1000LL + 990;
    HeadlessPlatform platform("100000 close\n", options);
    uint16_t h, m, s, hs;
    GetTime(h, m, s, hs);
    EXPECT_EQ(h, 23);
    EXPECT_EQ(s, 59);
    EXPECT_EQ(hs, 99);
    // Nine more reads make ten in all, and 990 + 10 reaches midnight exactly. This holds only if a
    // read counts its millisecond before it reports the time.
    for (int i = 0; i < 9; ++i)
        GetTime(h, m, s, hs);
    EXPECT_EQ(h, 0);   // midnight passes
    EXPECT_EQ(m, 0);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(hs, 0);
}

TEST(HeadlessTest, BlockingReadJumpsToTheNextKeyAndSplitsExtendedKeys)
{
    HeadlessPlatform platform("250 key up\n900 key code:132\n1000 close\n");
    // An extended key takes two reads, 0 and then its code, and each read gets its own trace line
    // at 250. The key given as code:132 comes in a single read.
    EXPECT_EQ(ReadKey(), 0);
    EXPECT_TRUE(KeyPressed());   // the second code waits
    EXPECT_EQ(ReadKey(), KeyUp);
    EXPECT_FALSE(KeyPressed());
    EXPECT_EQ(ReadKey(), 132);
    EXPECT_EQ(platform.Trace(), (std::vector<std::string>{"250 key 0", "250 key 72", "900 key 132"}));
}

TEST(HeadlessTest, KeysArrivingDuringADelayWaitInTheBuffer)
{
    HeadlessPlatform platform("10 key a\n20 key b\n1000 close\n");
    Delay(100);
    EXPECT_TRUE(KeyPressed());
    EXPECT_EQ(ReadKey(), 'a');
    EXPECT_EQ(ReadKey(), 'b');
}

TEST(HeadlessTest, TheKeyboardBufferHoldsSixteenKeystrokes)
{
    std::string script;
    // All twenty keys, 'a' to 't', fall on the same millisecond, so the delay below delivers them
    // before any is read. The first sixteen, up to 'p', stay and the last four are lost.
    for (int i = 0; i < 20; ++i)
        script += "1 key " + std::string(1, static_cast<char>('a' + i)) + "\n";
    HeadlessPlatform platform(script + "1000 close\n");
    Delay(10);
    std::string typed;
    while (KeyPressed())
        typed += static_cast<char>(ReadKey());
    EXPECT_EQ(typed, "abcdefghijklmnop");
}

TEST(HeadlessTest, AnEndedScriptEndsTheProgramWithCodeThree)
{
    {
        HeadlessPlatform platform("10 key a\n");
        EXPECT_EQ(ReadKey(), 'a');
        // With the script used up no key can ever come, so a blocking read has to end the run
        // instead of waiting forever. The polling loop below must end the same way.
        EXPECT_EQ(ExitCodeOf([] { ReadKey(); }), 3);
    }
    {
        HeadlessPlatform platform("");
        EXPECT_EQ(ExitCodeOf([] {
                      while (!KeyPressed()) {
                      }
                  }),
                  3);
    }
}

TEST(HeadlessTest, CloseEndsTheProgramWithCodeZero)
{
    HeadlessPlatform platform("50 close\n");
    // The close at 50 falls inside the delay, so the exit comes out of Delay itself.
    EXPECT_EQ(ExitCodeOf([] { Delay(100); }), 0);
}

TEST(HeadlessTest, SnapshotsShowTheScreenAtTheirTime)
{
    HeadlessPlatform platform("10 snap before\n30 snap after\n1000 close\n");
    OpenGraph(DriverCga, 1);
    SetFillStyle(1, 2);
    // This delay passes the snapshot at 10 while the screen is still black; the bar is drawn at
    // 20, and the second delay passes the snapshot at 30.
    Delay(20);
    Bar(0, 0, 319, 199);
    Delay(20);
    RgbImage before, after;
    ASSERT_TRUE(ReadPng((platform.Dir() / "before.png").string(), before));
    ASSERT_TRUE(ReadPng((platform.Dir() / "after.png").string(), after));
    EXPECT_EQ(before.width, 320);
    EXPECT_EQ(before.height, 200);
    EXPECT_EQ(before.pixels[0], 0x000000u);
    EXPECT_EQ(after.pixels[0], 0xFF55FFu);
}

TEST(HeadlessTest, ModesAndPageChangesAreTraced)
{
    HeadlessPlatform platform("1000 close\n");
    OpenGraph(DriverEga, 1);
    SetVisualPage(1);
    SetVisualPage(1);   // no change, no line
    SetVisualPage(0);
    CloseGraph();
    TextMode();
    // CloseGraph and TextMode together leave just one text mode line.
    EXPECT_EQ(platform.Trace(), (std::vector<std::string>{"0 mode ega", "0 show 1", "0 show 0", "0 mode text"}));
}

TEST(HeadlessTest, MouseDriverFollowsScriptedMotionAndButtons)
{
    HeadlessPlatform platform("10 mouse move 31 -40\n20 mouse press right\n30 mouse release right\n"
                              "40 mouse move -1000 1000\n1000 close\n");
    OpenGraph(DriverEga, 1);
    MouseDriverReset();
    MouseDriverSetPosition(320, 96);
    uint16_t b, x, y;
    Delay(15);
    MouseDriverRead(b, x, y);
    // 320 + 31 = 351 and 96 - 40 = 56: scripted moves are relative to the position set above.
    EXPECT_EQ(x, 351);
    EXPECT_EQ(y, 56);
    EXPECT_EQ(b, 0);
    Delay(10);
    MouseDriverRead(b, x, y);
    EXPECT_EQ(b, 2);
    // From 25 to 45, past both the release at 30 and the move at 40.
    Delay(20);
    MouseDriverRead(b, x, y);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(x, 0);     // the driver keeps the position on its screen
    EXPECT_EQ(y, 349);
}

}  // namespace
