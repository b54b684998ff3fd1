#include "platform/sdl/sdl_audio.h"

#include <cstdio>

#include "platform/audio/sound_rate.h"
#include "platform/sdl/quiet_stderr.h"

namespace {

constexpr int BufferSamples = 512;       // about 11 ms: with the sound clock's lead, ~27 ms in all

}  // namespace

void SdlAudio::Open(bool mute, const std::string& wavPath)
{
    speaker_ = std::make_unique<Speaker>(SoundRate);
    speaker_->SetMuted(mute);
    wavPath_ = wavPath;
    if (!wavPath_.empty())
        wav_ = std::make_unique<WavStream>(wavPath_, SoundRate);
    SDL_AudioSpec want{};
    want.freq = SoundRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = BufferSamples;
    want.callback = &SdlAudio::Callback;
    want.userdata = this;
    bool opened = false;
    {
        // The sound libraries SDL tries in turn print their own errors.
        const QuietStderr quiet;
        opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 (device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0)) != 0;
    }
    if (!opened) {
        std::fprintf(stderr, "talvoro: no audio device (%s); playing without sound\n", SDL_GetError());
        return;
    }
    starts_ = 1;
    SDL_PauseAudioDevice(device_, 0);
}

bool SdlAudio::Close()
{
    if (device_)
        SDL_CloseAudioDevice(device_);
    device_ = 0;
    std::string why;
    if (!wav_ || wav_->Finish(why))
        return true;
    std::fprintf(stderr, "talvoro: cannot write %s: %s\n", wavPath_.c_str(), why.c_str());
    return false;
}

void SdlAudio::Callback(void* self, Uint8* stream, int bytes)
{
    auto* audio = static_cast<SdlAudio*>(self);
    auto* out = reinterpret_cast<int16_t*>(stream);
    const int count = bytes / 2;
    audio->speaker_->Render(out, count);
    if (audio->wav_) {
        std::lock_guard<std::mutex> guard(audio->wavLock_);
        audio->wav_->Append(out, count);
    }
}

std::optional<int64_t> SdlAudio::Rendered()
{
    if (!device_)
        return std::nullopt;
    return speaker_->Rendered();
}

void SdlAudio::Post(int64_t stamp, uint16_t hz)
{
    if (speaker_)
        speaker_->Post(stamp, hz);
}
