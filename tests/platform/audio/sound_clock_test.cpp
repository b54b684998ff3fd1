// The real-time sound clock: exact rhythm through late wake-ups, catching
// up after a busy spell, the latency, and steering against a drifting device.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/audio/sound_clock.h"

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

namespace {

// A device like SDL's dummy driver on a busy machine: 512-sample callbacks
// that come 4 % too often and up to 15 ms late.
class JitteryDevice {
public:
    int64_t RenderedAt(int64_t us)
    {
        while (NextCallback() <= us)
            ++callbacks_;
        return callbacks_ * 512;
    }

private:
    int64_t NextCallback()
    {
        const int64_t k = callbacks_ + 1;
        seed_ = seed_ * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto late = static_cast<int64_t>((seed_ >> 33) % 15000);
        return Start + k * 512 * 1'000'000 / 50000 + (k == 1 ? 0 : late);
    }

    int64_t callbacks_ = 0;
    uint64_t seed_ = 12345;
};

}  // namespace

TEST(SoundClock, FollowsAFastJitteryDeviceWithoutLosingTheRhythm)
{
    JitteryDevice device;
    SoundClockReset(Start, device.RenderedAt(Start));
    int64_t now = Start;
    int64_t previous = 0;
    int64_t expectedStep = 0;
    int lateStamps = 0, jumps = 0;
    const uint16_t lengths[] = {20, 10, 210, 10, 100, 10, 430, 10};
    for (int round = 0; round < 300; ++round) {
        for (uint16_t ms : lengths) {
            SoundClockSteer(now, device.RenderedAt(now));
            const int64_t stamp = SoundClockToneStamp(now);
            lateStamps += stamp < device.RenderedAt(now) ? 1 : 0;
            EXPECT_LT(stamp - device.RenderedAt(now), 60 * SamplesPerMs);   // latency stays bounded
            if (round >= 10 && stamp - previous != expectedStep)
                ++jumps;
            previous = stamp;
            expectedStep = ms * SamplesPerMs;
            SoundClockSteer(now, device.RenderedAt(now));
            now = SoundClockDelay(now, ms) + 200;   // woken a little late
        }
    }
    EXPECT_EQ(lateStamps, 0);
    EXPECT_EQ(jumps, 0);
}

// A busy-wait pass moves the stamps on as far as it lasted, so a tone
// sounds as long as the game's clock says; a pass that makes up for a game
// fallen behind does not push them ahead of the device a second time.
TEST(SoundClock, PassesMoveTheStampsOnButNotAheadOfTheDevice)
{
    SoundClockReset(Start);
    const int64_t base = SoundClockToneStamp(Start);
    SoundClockPass(Start + 2000, 2);   // two passes of a millisecond, on time
    EXPECT_EQ(SoundClockToneStamp(Start + 2000), base + 2 * SamplesPerMs);
    EXPECT_EQ(SoundClockDelay(Start + 2000, 8), Start + 10'000);
    // 100 ms behind: the Delay's stamp catches up, and so does the pass
    // that brings the game's clock to the wall's.
    const int64_t late = Start + 110'000;
    EXPECT_EQ(SoundClockDelay(late, 30), late + 30'000);
    SoundClockPass(late + 30'000, 100);
    EXPECT_EQ(SoundClockToneStamp(late + 30'000), base + 140 * SamplesPerMs);
}
