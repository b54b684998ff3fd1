/*
 * Plays queued tone changes as a square wave, with one lock guarding the queue and position
 * between the posting and the rendering thread.
 */
#include "platform/speaker.h"

#include <cmath>

Speaker::Speaker(int sampleRate) : rate_(sampleRate) {}

void Speaker::Post(int64_t sampleTime, uint16_t hz)
{
    std::lock_guard<std::mutex> guard(lock_);
    pending_.push_back({sampleTime, hz});
}

int64_t Speaker::Rendered() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return position_;
}

void Speaker::Render(int16_t* out, int count)
{
    std::lock_guard<std::mutex> guard(lock_);
    constexpr int16_t Amplitude = 6000;
    for (int i = 0; i < count; ++i, ++position_) {
        // Changes already overdue apply at once; of several due together, the last wins.
        while (!pending_.empty() && pending_.front().at <= position_) {
            hz_ = pending_.front().hz;
            pending_.pop_front();
        }
        int16_t sample = 0;
        if (hz_ != 0 && !muted_) {
            sample = phase_ < 0.5 ? Amplitude : static_cast<int16_t>(-Amplitude);
            // 1000 Hz at 48000 adds 1/48 a sample: 24 high, then 24 low.
            phase_ += static_cast<double>(hz_) / rate_;
            phase_ -= std::floor(phase_);
        }
        out[i] = sample;
    }
}
