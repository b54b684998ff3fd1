// How long a window or page may sleep in a busy-wait pass: until the time
// of day's next second, the script's next event or the next repeat of a
// held direction, whichever comes first.
#include <gtest/gtest.h>

#include "platform/platform_core.h"
#include "platform/realtime/realtime_backend.h"
#include "test_platform.h"

namespace {

TEST(IdleWait, SleepsUntilTheNextSecondOrTheNextScriptEvent)
{
    const struct {
        const char* script;
        int64_t now, clockAtStart, maxMs, expected;
    } cases[] = {
        {"", 400, 0, 1000, 600},            // the next second
        {"", 400, 12 * 3600000 + 999, 1000, 601},
        {"", 0, 0, 1000, 1000},             // exactly on a second: a whole one
        {"", 400, 0, 100, 100},             // never longer than asked
        {"500 key a\n", 400, 0, 1000, 100}, // the script's event first
        {"300 key a\n", 400, 0, 1000, 0},   // an event already due: no sleep
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.script) + " at " + std::to_string(c.now));
        HeadlessPlatform platform(c.script);
        EXPECT_EQ(IdleWaitMs(c.now, c.clockAtStart, c.maxMs), c.expected);
    }
}

// A held direction repeats on time though nothing else wakes the pass; let
// go, it no longer shortens the sleep.
TEST(IdleWait, EndsForTheNextRepeatOfAHeldDirection)
{
    HeadlessPlatform platform;   // its clock stands at 0
    PlatformPadButton(PadButton::Up, true);
    PlatformGivePending();   // as a backend does when its time advances
    EXPECT_EQ(IdleWaitMs(100, 0, 1000), 300);
    PlatformPadButton(PadButton::Up, false);
    PlatformGivePending();   // as a backend does when its time advances
    EXPECT_EQ(IdleWaitMs(100, 0, 1000), 900);
}

}  // namespace
