// The speaker through Web Audio (js/audio.js): tone changes are stamped on
// the sound clock as in the window and scheduled on the audio context's
// time line, so every tone keeps its exact length. The context's time is
// the render position the sound clock follows; until it runs (browsers
// start it at the first key or tap) the clock keeps to the program's.
#pragma once

#include "platform/realtime/audio_sink.h"

class WebAudio : public AudioSink {
public:
    void Open(bool mute);
    void Close();

    std::optional<int64_t> Rendered() override;
    int Starts() override;
    void Post(int64_t stamp, uint16_t hz) override;
    void Hold(bool held) override;
};
