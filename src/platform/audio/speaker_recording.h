// --wav on the headless backend: the speaker rendered on the virtual clock
// as time passes, written out when the program ends. The same script gives
// the same file, byte for byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/speaker.h"

class SpeakerRecording {
public:
    static constexpr int SampleRate = 48000;

    SpeakerRecording(std::string path, bool muted);

    // A tone change at `ms` (virtual ms since start); hz = 0 silences.
    void Tone(int64_t ms, uint16_t hz);

    // Renders up to `ms` and writes the file. False when it cannot be
    // written (a line on stderr says so).
    bool Finish(int64_t ms);

    const std::vector<int16_t>& Samples() const { return samples_; }

private:
    void RenderTo(int64_t ms);

    std::string path_;
    Speaker speaker_;
    std::vector<int16_t> samples_;
};
