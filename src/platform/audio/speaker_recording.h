// --wav on the headless backend: the speaker rendered on the virtual clock
// as time passes and streamed to the file (little memory, however long the
// run), which is written in place when the program ends. The same script
// gives the same file, byte for byte.
#pragma once

#include <cstdint>
#include <string>

#include "platform/audio/sound_rate.h"
#include "platform/audio/speaker.h"
#include "platform/audio/wav_stream.h"

class SpeakerRecording {
public:
    // `maxSamples` lowers the length limit of the file (for tests).
    SpeakerRecording(std::string path, bool muted, int64_t maxSamples = WavStream::MaxSamples);

    // A tone change at `ms` (virtual ms since start); hz = 0 silences.
    void Tone(int64_t ms, uint16_t hz);

    // Renders up to `ms` and writes the file. False when it cannot be
    // written (a line on stderr says why).
    bool Finish(int64_t ms);

private:
    void RenderTo(int64_t ms);

    std::string path_;
    Speaker speaker_;
    WavStream wav_;
};
