// The sound clock, steered by the audio sink's render position.
#include "platform/audio/sound_clock.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double NominalRate = SoundRate / 1e6;      // samples per microsecond
constexpr double MaxRateError = 0.1;                 // a device this far off is not believed
constexpr int64_t RateBaselineUs = 1000000;          // fit the rate over at least this
constexpr double EnvelopeDecay = 0.0005;             // samples per microsecond: 0.5 ms a second
constexpr double LatencySamples = SoundLatencyUs * NominalRate;
constexpr double SlackSamples = SoundSlackUs * NominalRate;

// The device: rendered(t) ~ offset + rate * (t - startUs), the offset kept
// at the top of what has been seen and let down slowly.
struct Device {
    int64_t startUs = 0;
    int64_t startRendered = 0;
    double rate = NominalRate;
    double offset = 0.0;
    int64_t lastSeenUs = 0;

    double At(int64_t us) const { return offset + rate * static_cast<double>(us - startUs); }
    int64_t When(double sample) const
    {
        return startUs + std::llround(std::ceil((sample - offset) / rate));
    }
};

struct Clock {
    Device device;
    int64_t logicalUs = 0;    // advanced by exactly each Delay
    int64_t firstSample = 0;  // stamp of logical 0
};

Clock soundClock;

int64_t Stamp() { return soundClock.firstSample + soundClock.logicalUs * SoundRate / 1000000; }

// A game that returns a little late from a wait keeps its rhythm; one that
// has fallen behind the device jumps ahead to it.
void CatchUp(int64_t nowUs)
{
    const double wanted = soundClock.device.At(nowUs) + LatencySamples;
    const double behind = wanted - static_cast<double>(Stamp());
    if (behind > SlackSamples)
        soundClock.logicalUs += std::llround(std::ceil(behind / NominalRate));
}

void FitRate(int64_t nowUs, int64_t rendered)
{
    Device& d = soundClock.device;
    if (nowUs - d.startUs < RateBaselineUs)
        return;
    const double here = d.At(nowUs);
    const double rate = static_cast<double>(rendered - d.startRendered) / static_cast<double>(nowUs - d.startUs);
    d.rate = std::clamp(rate, NominalRate * (1 - MaxRateError), NominalRate * (1 + MaxRateError));
    d.offset += here - d.At(nowUs);   // the line turns about now, it does not jump
}

}  // namespace

void SoundClockReset(int64_t nowUs, int64_t rendered)
{
    soundClock = Clock{};
    soundClock.device.startUs = nowUs;
    soundClock.device.startRendered = rendered;
    soundClock.device.offset = static_cast<double>(rendered);
    soundClock.device.lastSeenUs = nowUs;
    soundClock.firstSample = rendered + static_cast<int64_t>(LatencySamples);
}

void SoundClockSteer(int64_t nowUs, int64_t rendered)
{
    Device& d = soundClock.device;
    FitRate(nowUs, rendered);
    const double above = static_cast<double>(rendered) - d.At(nowUs);
    const double letDown = EnvelopeDecay * static_cast<double>(nowUs - d.lastSeenUs);
    d.offset += above > 0 ? above : std::max(above, -letDown);
    d.lastSeenUs = nowUs;
}

int64_t SoundClockToneStamp(int64_t nowUs)
{
    CatchUp(nowUs);
    return Stamp();
}

void SoundClockPass(int64_t nowUs, int64_t ms)
{
    soundClock.logicalUs += ms * 1000;
    const double ahead = static_cast<double>(Stamp()) - (soundClock.device.At(nowUs) + LatencySamples);
    if (ahead > 0)
        soundClock.logicalUs -= std::min<int64_t>(ms * 1000, std::llround(std::floor(ahead / NominalRate)));
}

int64_t SoundClockDelay(int64_t nowUs, uint16_t ms)
{
    CatchUp(nowUs);
    soundClock.logicalUs += int64_t{ms} * 1000;
    return soundClock.device.When(static_cast<double>(Stamp()) - LatencySamples);
}
