// --wav on the virtual clock: the speaker rendered as time passes.
#include "platform/audio/speaker_recording.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>

#include "base/messages.h"

SpeakerRecording::SpeakerRecording(std::string path, bool muted, int64_t maxSamples)
    : path_(std::move(path)), speaker_(SoundRate), wav_(path_, SoundRate, maxSamples)
{
    speaker_.SetMuted(muted);
}

// Rendering up to the change first keeps the timeline short; the speaker
// draws a change stamped at its render position exactly.
void SpeakerRecording::Tone(int64_t ms, uint16_t hz)
{
    if (wav_.Failed())
        return;
    RenderTo(ms);
    speaker_.Post(ms * SoundRate / 1000, hz);
}

bool SpeakerRecording::Finish(int64_t ms)
{
    RenderTo(ms);
    std::string why;
    if (wav_.Finish(why))
        return true;
    std::fprintf(stderr, "talvoro: %s\n", Say(Msg::CannotWrite, path_, why).c_str());
    return false;
}

// In chunks, straight into the file. Once the file has failed (too long,
// disk full) there is no use in rendering on.
void SpeakerRecording::RenderTo(int64_t ms)
{
    const int64_t end = ms * SoundRate / 1000;
    int16_t chunk[4096];
    for (int64_t from = speaker_.Rendered(); from < end && !wav_.Failed(); from = speaker_.Rendered()) {
        const int count = static_cast<int>(std::min<int64_t>(end - from, std::size(chunk)));
        speaker_.Render(chunk, count);
        wav_.Append(chunk, count);
    }
}
