// The speaker on the real audio device: tone changes go onto the speaker
// timeline stamped in samples; the audio callback renders the timeline.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/audio/speaker.h"
#include "platform/audio/wav_stream.h"

class SdlAudio {
public:
    static constexpr int SampleRate = 48000;

    // Opens the device; without one the game runs on silently.
    void Open(bool mute, const std::string& wavPath);
    // Closes the device and writes the --wav file: false when that failed
    // (a line on stderr says why).
    bool Close();
    // A tone change made at `nowUs` (µs since program start).
    void Tone(int64_t nowUs, uint16_t hz);
    // A Delay of `ms` starting at `nowUs`: returns when (µs) it ends.
    int64_t DelayEnd(int64_t nowUs, uint16_t ms);

private:
    static void Callback(void* self, Uint8* stream, int bytes);
    // Starts the sound clock at the first use and keeps it ahead of the callback.
    void Steer(int64_t nowUs);

    SDL_AudioDeviceID device_ = 0;
    std::unique_ptr<Speaker> speaker_;
    bool clockStarted_ = false;
    std::string wavPath_;
    std::mutex wavLock_;
    std::unique_ptr<WavStream> wav_;   // --wav, fed by the callback
};
