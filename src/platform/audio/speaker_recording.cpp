#include "platform/audio/speaker_recording.h"

#include <cstdio>
#include <utility>

#include "platform/audio/wav_writer.h"

SpeakerRecording::SpeakerRecording(std::string path, bool muted) : path_(std::move(path)), speaker_(SampleRate)
{
    speaker_.SetMuted(muted);
}

// Rendering up to the change first keeps the timeline short; the speaker
// draws a change stamped at its render position exactly.
void SpeakerRecording::Tone(int64_t ms, uint16_t hz)
{
    RenderTo(ms);
    speaker_.Post(ms * SampleRate / 1000, hz);
}

bool SpeakerRecording::Finish(int64_t ms)
{
    RenderTo(ms);
    if (WriteWav(path_, samples_, SampleRate))
        return true;
    std::fprintf(stderr, "talvoro: cannot write %s\n", path_.c_str());
    return false;
}

void SpeakerRecording::RenderTo(int64_t ms)
{
    const int64_t end = ms * SampleRate / 1000;
    const int64_t from = speaker_.Rendered();
    if (end <= from)
        return;
    samples_.resize(static_cast<size_t>(end));
    speaker_.Render(samples_.data() + from, static_cast<int>(end - from));
}
