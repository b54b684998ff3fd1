// The speaker's timeline of tone changes and its rendering.
#include "platform/audio/speaker.h"

#include "platform/audio/min_blep.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double LowPassHz = 12000.0;  // each of two gentle poles
constexpr double HighPassHz = 15.0;    // DC out, 32 Hz kept
constexpr double Settled = 1e-9;       // filter state below this is zero

}  // namespace

Speaker::Speaker(int sampleRate)
    : rate_(sampleRate),
      lowK_(1.0 - std::exp(-2.0 * std::numbers::pi * LowPassHz / sampleRate)),
      highK_(std::exp(-2.0 * std::numbers::pi * HighPassHz / sampleRate))
{
    BlepStep(0.0);   // builds the table here, not in the audio callback
}

void Speaker::Post(int64_t sampleTime, uint16_t hz)
{
    std::lock_guard<std::mutex> guard(lock_);
    lastPosted_ = std::max(lastPosted_, sampleTime);
    pending_.push_back({lastPosted_, hz});
}

void Speaker::Render(int16_t* out, int count)
{
    std::lock_guard<std::mutex> guard(lock_);
    const bool muted = muted_.load();
    int64_t now = position_.load();
    for (int i = 0; i < count; ++i, ++now) {
        ApplyDueEvents(now);
        double& slot = correction_[now & (RingSize - 1)];
        const double y = Filter(Amplitude * (level_ + slot));
        slot = 0.0;
        out[i] = muted ? int16_t{0} : static_cast<int16_t>(std::clamp(std::lround(y), -32768L, 32767L));
    }
    position_.store(now);
}

bool Speaker::AtRest()
{
    std::lock_guard<std::mutex> guard(lock_);
    const auto zero = [](double x) { return x == 0.0; };
    return pending_.empty() && level_ == 0 && std::all_of(correction_.begin(), correction_.end(), zero) &&
           zero(low1_) && zero(low2_) && zero(highIn_) && zero(highOut_);
}

// Every flip and change due by sample `now`, in time order. A flip that
// falls on the very sample of a change comes after it, so a tone stopped on
// a flip just stops.
void Speaker::ApplyDueEvents(int64_t now)
{
    for (;;) {
        const bool changeDue = !pending_.empty() && pending_.front().at <= now;
        const bool flipDue = level_ != 0 && nextEdge_ <= static_cast<double>(now);
        if (changeDue && !(flipDue && nextEdge_ < static_cast<double>(pending_.front().at))) {
            ApplyChange(now, pending_.front().hz);
            pending_.pop_front();
        } else if (flipDue) {
            AddEdge(now, nextEdge_, -2.0 * level_);
            level_ = -level_;
            nextEdge_ += halfPeriod_;
        } else {
            return;
        }
    }
}

void Speaker::ApplyChange(int64_t at, uint16_t hz)
{
    if (hz == hz_)
        return;
    const double time = static_cast<double>(at);
    const double half = hz == 0 ? 0.0 : rate_ / (2.0 * hz);
    if (hz == 0) {
        AddEdge(at, time, -level_);
        level_ = 0;
    } else if (hz_ == 0) {
        AddEdge(at, time, 1.0);
        level_ = 1;
        nextEdge_ = time + half;
    } else {
        nextEdge_ = time + (nextEdge_ - time) / halfPeriod_ * half;   // same phase, new pitch
    }
    hz_ = hz;
    halfPeriod_ = half;
}

// A step of `height` (in units of the amplitude) at time `at`, which lies in
// (sample - 1, sample]: the sample already takes the full step, so the
// correction is what the band-limited step still lacks from here on.
void Speaker::AddEdge(int64_t sample, double at, double height)
{
    const double late = static_cast<double>(sample) - at;
    for (int j = 0; j < BlepSamples; ++j)
        correction_[(sample + j) & (RingSize - 1)] += height * (BlepStep(j + late) - 1.0);
}

double Speaker::Filter(double x)
{
    low1_ += lowK_ * (x - low1_);
    low2_ += lowK_ * (low1_ - low2_);
    highOut_ = highK_ * (highOut_ + low2_ - highIn_);
    highIn_ = low2_;
    for (double* s : {&low1_, &low2_, &highIn_, &highOut_})
        if (std::abs(*s) < Settled)
            *s = 0.0;
    return highOut_;
}
