/*
 * Turns the game's tone changes into sound and works out when its delays end. Tone and DelayEnd
 * share a logical clock, which delays advance by exact milliseconds and which jumps to real time
 * only after lagging too far. Tone stamps each change from that clock and posts it to the Speaker,
 * which the audio thread renders through Callback. Open creates the Speaker; before that, Tone
 * moves the clock but posts nothing.
 */
#include "platform/sdl_audio.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int BufferSamples = 512;       // about 11 ms
constexpr int64_t LatencyUs = 25000;     // stamps run this far ahead of the callback
constexpr int64_t ResyncUs = 5000;       // behind by more: the game was busy, catch up

}  // namespace

void SdlAudio::Open(bool mute, const std::string& wavPath)
{
    speaker_ = std::make_unique<Speaker>(SampleRate);
    speaker_->SetMuted(mute);
    wavPath_ = wavPath;
    SDL_AudioSpec want{};
    want.freq = SampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = BufferSamples;
    want.callback = &SdlAudio::Callback;
    want.userdata = this;
    // Allowing no changes to `want` makes SDL convert for the device, so Callback can count on
    // mono 16-bit samples.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        (device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0)) == 0) {
        std::fprintf(stderr, "talvoro: no audio device (%s); playing without sound\n", SDL_GetError());
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

void SdlAudio::Close()
{
    if (device_)
        SDL_CloseAudioDevice(device_);
    device_ = 0;
}

void SdlAudio::Callback(void* self, Uint8* stream, int bytes)
{
    auto* audio = static_cast<SdlAudio*>(self);
    auto* out = reinterpret_cast<int16_t*>(stream);
    const int count = bytes / 2;
    audio->speaker_->Render(out, count);
    if (!audio->wavPath_.empty()) {
        std::lock_guard<std::mutex> guard(audio->wavLock_);
        audio->wav_.insert(audio->wav_.end(), out, out + count);
    }
}

int64_t SdlAudio::Stamp(int64_t nowUs) const
{
    (void)nowUs;
    // With the clock at 1,000,000 µs the stamp is 1,025,000 * 48000 / 1,000,000 = sample 49200.
    return (logicalUs_ + LatencyUs) * SampleRate / 1000000;
}

void SdlAudio::Tone(int64_t nowUs, uint16_t hz)
{
    if (nowUs - logicalUs_ > ResyncUs)
        logicalUs_ = nowUs;
    if (speaker_)
        speaker_->Post(Stamp(nowUs), hz);
}

int64_t SdlAudio::DelayEnd(int64_t nowUs, uint16_t ms)
{
    if (nowUs - logicalUs_ > ResyncUs)
        logicalUs_ = nowUs;
    // Added to the logical clock, not to nowUs: with the clock at 100 ms, a 10 ms delay begun at
    // 102 ms ends at 110 ms, so lateness does not add up.
    logicalUs_ += int64_t{ms} * 1000;
    return logicalUs_;
}
