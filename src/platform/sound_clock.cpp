#include "platform/sound_clock.h"

#include <algorithm>

namespace {

constexpr int64_t UsPerSecond = 1000000;
constexpr int64_t SteerShare = 4;         // of the latency error, per call
constexpr int64_t MaxSteerUs = 500;       // per call: waits change but barely
constexpr int64_t SnapUs = 10000;         // an error this big is put right at once

struct Clock {
    int64_t originUs = 0;     // real time at logical 0
    int64_t logicalUs = 0;    // since origin
    int64_t firstSample = 0;  // timeline sample of logical 0
};

Clock clock;

int64_t ToSamples(int64_t us) { return us * SoundRate / UsPerSecond; }
int64_t ToUs(int64_t samples) { return samples * UsPerSecond / SoundRate; }

// Only a game that has fallen behind catches up; one that returns a little
// late from a wait keeps its rhythm.
void CatchUp(int64_t nowUs)
{
    const int64_t realUs = nowUs - clock.originUs;
    if (realUs > clock.logicalUs + SoundSlackUs)
        clock.logicalUs = realUs;
}

}  // namespace

void SoundClockReset(int64_t nowUs, int64_t rendered)
{
    clock.originUs = nowUs;
    clock.logicalUs = 0;
    clock.firstSample = rendered + ToSamples(SoundLatencyUs);
}

int64_t SoundClockToneStamp(int64_t nowUs)
{
    CatchUp(nowUs);
    return clock.firstSample + ToSamples(clock.logicalUs);
}

int64_t SoundClockDelay(int64_t nowUs, uint16_t ms)
{
    CatchUp(nowUs);
    clock.logicalUs += int64_t{ms} * 1000;
    return clock.originUs + clock.logicalUs;
}

// Stamps too far ahead of the device: later deadlines let it catch up.
// Too close behind it: earlier ones, and the next stamp catches up.
void SoundClockSteer(int64_t nowUs, int64_t rendered)
{
    const int64_t stampNow = clock.firstSample + ToSamples(nowUs - clock.originUs);
    const int64_t errorUs = ToUs(stampNow - rendered) - SoundLatencyUs;
    if (errorUs > SnapUs || errorUs < -SnapUs)
        clock.originUs += errorUs;
    else
        clock.originUs += std::clamp(errorUs / SteerShare, -MaxSteerUs, MaxSteerUs);
}
