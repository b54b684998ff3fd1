// The speaker through Web Audio (js/audio.js): tone changes are stamped on
// the sound clock as in the window and scheduled on the audio context's
// time line, so every tone keeps its exact length. The context's time is
// the render position the sound clock follows; until it runs (browsers
// start it at the first key or tap) the clock keeps to performance.now().
#pragma once

#include <cstdint>

class WebAudio {
public:
    void Open(bool mute);
    void Close();
    // A tone change made at `nowUs` (µs since program start).
    void Tone(int64_t nowUs, uint16_t hz);
    // A Delay of `ms` starting at `nowUs`: returns when (µs) it ends.
    int64_t DelayEnd(int64_t nowUs, uint16_t ms);

private:
    void Steer(int64_t nowUs);

    bool clockStarted_ = false;
    int runs_ = 0;   // times the context has started running, as last seen
};
