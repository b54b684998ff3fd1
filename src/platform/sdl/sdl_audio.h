// The speaker on the real audio device: tone changes go onto the speaker
// timeline stamped in samples; the audio callback renders the timeline.
// While the speaker is silent and settled, the sink rests: the audio thread
// is held at the device's lock instead of rendering silence, and a tone
// wakes it, the sound clock starting afresh on the render position.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/audio/speaker.h"
#include "platform/audio/wav_stream.h"
#include "platform/realtime/audio_sink.h"

class SdlAudio : public AudioSink {
public:
    // Opens the device; without one the game runs on silently.
    void Open(bool mute, const std::string& wavPath);
    // Closes the device and writes the --wav file: false when that failed
    // (a line on stderr says why).
    bool Close();

    std::optional<int64_t> Rendered() override;
    int Starts() override { return starts_; }
    void Post(int64_t stamp, uint16_t hz) override;
    void Rest() override;
    void Wake() override;
    void Hold(bool held) override;

private:
    static void Callback(void* self, Uint8* stream, int bytes);
    // Lets the audio thread go on, after a rest.
    void Release();

    SDL_AudioDeviceID device_ = 0;
    std::unique_ptr<Speaker> speaker_;
    int starts_ = 0;
    bool resting_ = false;
    bool held_ = false;          // the device's lock is ours
    int64_t restStartUs_ = 0;    // steady clock, for the --wav file's silence
    int64_t holdStartUs_ = 0;    // steady clock: a hold is no silence of the file's
    std::string wavPath_;
    std::mutex wavLock_;
    std::unique_ptr<WavStream> wav_;   // --wav, fed by the callback
};
