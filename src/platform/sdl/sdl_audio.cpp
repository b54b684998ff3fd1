// The speaker on SDL's audio device.
#include "platform/sdl/sdl_audio.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "base/messages.h"
#include "platform/audio/sound_rate.h"
#include "platform/sdl/quiet_stderr.h"

namespace {

constexpr int BufferSamples = 512;       // about 11 ms: with the sound clock's lead, ~27 ms in all

int64_t SteadyUs()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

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
        std::fprintf(stderr, "talvoro: %s\n", Say(Msg::NoAudioDevice, SDL_GetError()).c_str());
        return;
    }
    starts_ = 1;
    SDL_PauseAudioDevice(device_, 0);
}

bool SdlAudio::Close()
{
    Wake();
    Release();
    if (device_)
        SDL_CloseAudioDevice(device_);
    device_ = 0;
    std::string why;
    if (!wav_ || wav_->Finish(why))
        return true;
    std::fprintf(stderr, "talvoro: %s\n", Say(Msg::CannotWrite, wavPath_, why).c_str());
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
    if (!device_ || resting_)
        return std::nullopt;
    return speaker_->Rendered();
}

void SdlAudio::Post(int64_t stamp, uint16_t hz)
{
    if (resting_)
        return;   // a silence for a speaker at rest: it is silent already
    if (speaker_)
        speaker_->Post(stamp, hz);
    Release();
}

// Only a speaker whose every change has been rendered and whose filters
// have settled to zero rests: its next samples would all be 0.
void SdlAudio::Rest()
{
    if (!device_ || resting_ || !speaker_->AtRest())
        return;
    SDL_LockAudioDevice(device_);
    held_ = true;
    resting_ = true;
    restStartUs_ = SteadyUs();
}

// The thread stays held until the tone is posted, so that the render
// position the sound clock starts from is still the one it will render at.
void SdlAudio::Wake()
{
    if (!resting_)
        return;
    resting_ = false;
    ++starts_;
    if (wav_) {
        // The device played silence meanwhile; so does the file.
        const int64_t samples = (SteadyUs() - restStartUs_) * SoundRate / 1000000;
        const std::vector<int16_t> silence(static_cast<size_t>(std::min<int64_t>(samples, SoundRate)), 0);
        std::lock_guard<std::mutex> guard(wavLock_);
        for (int64_t left = samples; left > 0; left -= SoundRate)
            wav_->Append(silence.data(), std::min<int64_t>(left, SoundRate));
    }
}

// A paused device renders nothing (its thread plays silence without asking
// the callback), so the speaker's timeline and the --wav file stop with the
// program's clock.
void SdlAudio::Hold(bool held)
{
    if (!device_)
        return;
    SDL_PauseAudioDevice(device_, held ? 1 : 0);
    if (held)
        holdStartUs_ = SteadyUs();
    else if (resting_)
        restStartUs_ += SteadyUs() - holdStartUs_;   // the file's silence is the rest's, not the hold's
}

void SdlAudio::Release()
{
    if (!held_)
        return;
    held_ = false;
    SDL_UnlockAudioDevice(device_);
}
