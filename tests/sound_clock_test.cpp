// The real-time sound clock: exact rhythm through late wake-ups, catching
// up after a busy spell, the latency, and steering against a drifting device.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sound_clock.h"

namespace {

constexpr int64_t SamplesPerMs = SoundRate / 1000;
constexpr int64_t Start = 5'000'000;   // any steady clock will do

}  // namespace

TEST(SoundClock, LatencyIsSmallAndFixed)
{
    SoundClockReset(Start);
    EXPECT_EQ(SoundClockToneStamp(Start), SoundLatencyUs * SoundRate / 1'000'000);
    EXPECT_LE(SoundLatencyUs, 30000);
    SoundClockReset(Start, 96000);   // the callback was already two seconds in
    EXPECT_EQ(SoundClockToneStamp(Start), 96000 + SoundLatencyUs * SamplesPerMs / 1000);
}

// A tune: tone, Delay, tone, ... with every wait ending a little late, as
// real waits do. The stamps must not feel any of it.
TEST(SoundClock, WaitsAdvanceTheStampsByExactlyTheirLength)
{
    SoundClockReset(Start);
    const int64_t first = SoundClockToneStamp(Start);
    int64_t now = Start;
    int64_t expected = first;
    int64_t deadline = Start;
    const uint16_t lengths[] = {210, 10, 430, 10, 100, 10, 870, 10, 20, 10};
    for (int round = 0; round < 20; ++round) {
        for (uint16_t ms : lengths) {
            EXPECT_EQ(SoundClockToneStamp(now), expected);
            deadline += int64_t{ms} * 1000;
            EXPECT_EQ(SoundClockDelay(now, ms), deadline);
            now = deadline + (round * 397 + ms) % (SoundSlackUs - 100);   // late, but within the slack
            expected += ms * SamplesPerMs;
        }
    }
    EXPECT_EQ(SoundClockToneStamp(now), expected);
}

// After drawing for a while the game is behind: the next tone starts now
// (plus the latency), not in the past, and the rhythm goes on from there.
TEST(SoundClock, FallingBehindCatchesUpOnce)
{
    SoundClockReset(Start);
    const int64_t base = SoundClockToneStamp(Start);
    EXPECT_EQ(SoundClockDelay(Start, 100), Start + 100'000);
    const int64_t busy = Start + 100'000 + 80'000;   // drew for 80 ms
    EXPECT_EQ(SoundClockToneStamp(busy), base + 180 * SamplesPerMs);
    EXPECT_EQ(SoundClockDelay(busy, 210), busy + 210'000);
    EXPECT_EQ(SoundClockToneStamp(busy + 210'000 + 3000), base + 390 * SamplesPerMs);
}

TEST(SoundClock, CatchingUpNeverGoesBackwards)
{
    SoundClockReset(Start);
    int64_t last = SoundClockToneStamp(Start);
    for (int64_t now : {Start + 1000, Start + 2000, Start + 40'000, Start + 39'000, Start + 90'000}) {
        const int64_t stamp = SoundClockToneStamp(now);
        EXPECT_GE(stamp, last);
        last = stamp;
    }
}

// A device that plays 0.1 % slow or fast against the clock (many times what
// sound cards do): left alone, the stamps would drift ever further from what
// is heard. Steered, the waits give a little, the latency holds, and the
// stamps keep their exact spacing.
TEST(SoundClock, SteeringHoldsTheLatencyAgainstADriftingDevice)
{
    for (int64_t permille : {999, 1001}) {
        SCOPED_TRACE(permille);
        SoundClockReset(Start);
        int64_t now = Start;
        const int64_t firstStamp = SoundClockToneStamp(now);
        const auto playing = [&](int64_t t) { return (t - Start) * SoundRate / 1'000'000 * permille / 1000; };
        int64_t stamp = firstStamp;
        for (int note = 0; note < 2000; ++note) {
            SoundClockSteer(now, playing(now));
            now = SoundClockDelay(now, 220);
            stamp = SoundClockToneStamp(now);
        }
        EXPECT_EQ(stamp, firstStamp + 2000 * 220 * SamplesPerMs);
        const double latency = static_cast<double>(SoundLatencyUs * SamplesPerMs / 1000);
        EXPECT_NEAR(static_cast<double>(stamp - playing(now)), latency, 2.0 * SamplesPerMs);
    }
}

// A device that pulls 50 ms ahead right after opening: the first steer puts
// the stamps back ahead of it in one step, so the first note is not late.
TEST(SoundClock, SteeringCatchesADeviceThatRendersFarAhead)
{
    SoundClockReset(Start, 0);
    const int64_t rendered = 50 * SamplesPerMs;
    SoundClockSteer(Start + 1000, rendered);
    const int64_t stamp = SoundClockToneStamp(Start + 1000);
    EXPECT_GE(stamp, rendered + SoundLatencyUs * SamplesPerMs / 1000 - SamplesPerMs);
    EXPECT_LE(stamp, rendered + SoundLatencyUs * SamplesPerMs / 1000 + SamplesPerMs);
    // And the rhythm from there is exact again.
    const int64_t deadline = SoundClockDelay(Start + 1000, 210);
    EXPECT_EQ(SoundClockToneStamp(deadline + 500), stamp + 210 * SamplesPerMs);
}
