// Where a real-time backend's speaker sounds: the window's audio device or
// the page's Web Audio. The shared real-time code stamps each tone change
// on the sound clock and hands it here.
#pragma once

#include <cstdint>
#include <optional>

class AudioSink {
public:
    virtual ~AudioSink() = default;
    // Samples of the timeline rendered so far; nothing while none are being
    // rendered (no device, a context not yet running, a sink at rest).
    virtual std::optional<int64_t> Rendered() = 0;
    // How often rendering has (re)started: at a new start the sound clock
    // takes the render position afresh.
    virtual int Starts() = 0;
    // A tone change at timeline sample `stamp`; hz = 0 silences.
    virtual void Post(int64_t stamp, uint16_t hz) = 0;
    // Nothing is due to sound for a while: a silent sink may stop rendering.
    virtual void Rest() {}
    // A tone follows: a sink at rest renders again from its next Post.
    virtual void Wake() {}
    // The program's clock holds while its player is away: the sound stops
    // where it is and goes on from there when `held` is false again.
    virtual void Hold(bool /*held*/) {}
};
