#include "platform/web/web_audio.h"

#include <emscripten.h>

#include "platform/audio/sound_clock.h"

namespace {

// clang-format off
EM_JS(void, web_audio_open, (int mute), { Module.talvoro.audio.open(!!mute); });
EM_JS(void, web_audio_close, (), { Module.talvoro.audio.close(); });
// Samples (at SoundRate) of the context's time line, -1 while it is not
// running.
EM_JS(double, web_audio_rendered, (int rate), { return Module.talvoro.audio.rendered(rate); });
EM_JS(int, web_audio_runs, (), { return Module.talvoro.audio.runs; });
EM_JS(void, web_audio_tone, (double seconds, int hz), { Module.talvoro.audio.tone(seconds, hz); });
// clang-format on

}  // namespace

void WebAudio::Open(bool mute) { web_audio_open(mute); }
void WebAudio::Close() { web_audio_close(); }

void WebAudio::Steer(int64_t nowUs)
{
    const double rendered = web_audio_rendered(SoundRate);
    const int runs = web_audio_runs();
    if (rendered >= 0 && runs != runs_) {
        // The context (re)started: its time line is the clock's from now on.
        SoundClockReset(nowUs, static_cast<int64_t>(rendered));
        runs_ = runs;
    } else if (!clockStarted_) {
        SoundClockReset(nowUs, 0);
    } else if (rendered >= 0) {
        SoundClockSteer(nowUs, static_cast<int64_t>(rendered));
    }
    clockStarted_ = true;
}

void WebAudio::Tone(int64_t nowUs, uint16_t hz)
{
    Steer(nowUs);
    const int64_t stamp = SoundClockToneStamp(nowUs);
    web_audio_tone(static_cast<double>(stamp) / SoundRate, hz);
}

int64_t WebAudio::DelayEnd(int64_t nowUs, uint16_t ms)
{
    Steer(nowUs);
    return SoundClockDelay(nowUs, ms);
}
