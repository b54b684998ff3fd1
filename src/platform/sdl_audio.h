// The speaker on the real audio device: tone changes go onto the speaker
// timeline stamped in samples; the audio callback renders the timeline.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/speaker.h"

class SdlAudio {
public:
    static constexpr int SampleRate = 48000;

    // Opens the device; without one the game runs on silently.
    void Open(bool mute, const std::string& wavPath);
    void Close();
    // A tone change made at `nowUs` (µs since program start).
    void Tone(int64_t nowUs, uint16_t hz);
    // A Delay of `ms` starting at `nowUs`: returns when (µs) it ends.
    int64_t DelayEnd(int64_t nowUs, uint16_t ms);

private:
    static void Callback(void* self, Uint8* stream, int bytes);
    int64_t Stamp(int64_t nowUs) const;

    SDL_AudioDeviceID device_ = 0;
    std::unique_ptr<Speaker> speaker_;
    int64_t logicalUs_ = 0;   // the game's sound time, advanced by Delays
    std::string wavPath_;
    std::mutex wavLock_;
    std::vector<int16_t> wav_;
};
