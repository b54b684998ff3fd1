// The PC speaker as a timeline: the game posts tone changes stamped with
// the time (in samples) at which it made them, and the renderer turns the
// timeline into samples, each change at its exact sample. The SDL audio
// callback pulls from it in real time; the headless backend renders it
// offline for --wav.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>

class Speaker {
public:
    explicit Speaker(int sampleRate);

    int SampleRate() const { return rate_; }

    // A tone change at `sampleTime` (samples since the timeline started);
    // hz = 0 silences. Times never decrease. Safe against a concurrent Render.
    void Post(int64_t sampleTime, uint16_t hz);

    // Renders the next `count` samples, continuing where the last call ended.
    void Render(int16_t* out, int count);

    // Samples rendered so far: the render position on the timeline.
    int64_t Rendered() const;

    void SetMuted(bool muted) { muted_ = muted; }

private:
    struct Change {
        int64_t at;
        uint16_t hz;
    };

    int rate_;
    bool muted_ = false;
    mutable std::mutex lock_;
    std::deque<Change> pending_;
    int64_t position_ = 0;
    uint16_t hz_ = 0;
    double phase_ = 0.0;
};
