// The speaker through Web Audio (js/audio.js).
#include "platform/web/web_audio.h"

#include <emscripten.h>

#include "platform/audio/sound_rate.h"

namespace {

// clang-format off
EM_JS(void, web_audio_open, (int mute), { Module.talvoro.audio.open(!!mute); });
EM_JS(void, web_audio_close, (), { Module.talvoro.audio.close(); });
// Samples (at SoundRate) of the context's time line, -1 while it is not
// running.
EM_JS(double, web_audio_rendered, (int rate), { return Module.talvoro.audio.rendered(rate); });
EM_JS(int, web_audio_runs, (), { return Module.talvoro.audio.runs; });
EM_JS(void, web_audio_tone, (double seconds, int hz), { Module.talvoro.audio.tone(seconds, hz); });
EM_JS(void, web_audio_hold, (int held), { Module.talvoro.audio.hold(!!held); });
// clang-format on

}  // namespace

void WebAudio::Open(bool mute) { web_audio_open(mute); }
void WebAudio::Close() { web_audio_close(); }

std::optional<int64_t> WebAudio::Rendered()
{
    const double rendered = web_audio_rendered(SoundRate);
    if (rendered < 0)
        return std::nullopt;
    return static_cast<int64_t>(rendered);
}

int WebAudio::Starts() { return web_audio_runs(); }

void WebAudio::Post(int64_t stamp, uint16_t hz) { web_audio_tone(static_cast<double>(stamp) / SoundRate, hz); }

void WebAudio::Hold(bool held) { web_audio_hold(held); }
