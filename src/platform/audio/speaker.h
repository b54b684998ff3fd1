// The PC speaker as a timeline: the game posts tone changes stamped with
// the time (in samples) at which it made them, and the renderer turns the
// timeline into samples, each change at its exact sample. The SDL audio
// callback pulls from it in real time; the headless backend renders it
// offline for --wav.
//
// The voice is a square wave of +-Amplitude that starts on its rising half
// at the stamped sample, keeps its phase when the pitch changes under it and
// drops to the centre line when silenced. Every edge is drawn band-limited
// (min_blep.h); a soft low-pass and a DC-blocking high-pass give it the
// feel of a small cone without losing the 32 Hz notes.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>

class Speaker {
public:
    static constexpr double Amplitude = 7000.0;

    explicit Speaker(int sampleRate);

    int SampleRate() const { return rate_; }

    // A tone change at `sampleTime` (samples since the timeline started);
    // hz = 0 silences. Times never decrease (an earlier one counts as the
    // latest so far). Safe against a concurrent Render. A change stamped
    // before Rendered() is drawn at the next sample rendered.
    void Post(int64_t sampleTime, uint16_t hz);

    // Renders the next `count` samples, continuing where the last call ended.
    void Render(int16_t* out, int count);

    // Samples rendered so far: the render position on the timeline.
    int64_t Rendered() const { return position_.load(); }

    // No change is pending, the voice is silent and the filters have settled:
    // every sample from here on is 0 until the next Post.
    bool AtRest();

    // Muted, the timeline runs on as before and every sample is 0.
    void SetMuted(bool muted) { muted_.store(muted); }

private:
    struct Change {
        int64_t at;
        uint16_t hz;
    };
    static constexpr int RingSize = 64;   // > BlepSamples, a power of two

    void ApplyDueEvents(int64_t now);
    void ApplyChange(int64_t at, uint16_t hz);
    void AddEdge(int64_t sample, double at, double height);
    double Filter(double x);

    const int rate_;
    std::atomic<bool> muted_{false};
    std::atomic<int64_t> position_{0};
    std::mutex lock_;   // guards everything below
    std::deque<Change> pending_;
    int64_t lastPosted_ = 0;

    uint16_t hz_ = 0;
    int level_ = 0;            // -1, 0 (silent) or +1
    double halfPeriod_ = 0.0;  // samples
    double nextEdge_ = 0.0;    // timeline time of the next flip
    std::array<double, RingSize> correction_{};  // band-limiting, per sample ahead

    double lowK_;
    double highK_;
    double low1_ = 0.0;
    double low2_ = 0.0;
    double highIn_ = 0.0;
    double highOut_ = 0.0;
};
