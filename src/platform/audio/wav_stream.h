// A WAV recording of any length in little memory: the samples go to an
// unnamed scratch file as they come, and at the end the whole file is
// written to its place through the all-or-nothing writer (an earlier file
// stays whole on failure; a device or pipe at the place is not replaced).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class WavStream {
public:
    // The RIFF sizes are 32-bit: a file holds at most this many 16-bit
    // samples (about 12 hours at 48000 Hz).
    static constexpr int64_t MaxSamples = (0xFFFFFFFFLL - 36) / 2;

    // `maxSamples` lowers the limit (for tests).
    WavStream(std::string path, int sampleRate, int64_t maxSamples = MaxSamples);
    ~WavStream();
    WavStream(const WavStream&) = delete;
    WavStream& operator=(const WavStream&) = delete;

    // Adds samples at the end. Past the limit, or after a write error,
    // nothing more is kept and Finish fails.
    void Append(const int16_t* samples, int64_t count);
    // True once Append keeps nothing more: rendering further is wasted.
    bool Failed() const { return !error_.empty(); }
    int64_t SampleCount() const { return count_; }

    // Writes the file. False, with `why`, when it was not written.
    bool Finish(std::string& why);

private:
    bool FlushBuffer();
    bool CopyOut(std::string& why);
    void Fail(const std::string& why);

    std::string path_;
    int rate_;
    int64_t maxSamples_;
    int fd_ = -1;
    int64_t count_ = 0;
    std::vector<char> buffer_;
    std::string error_;
};
