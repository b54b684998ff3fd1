// What the speaker played, as a 16-bit mono PCM WAV file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The canonical 44-byte header of 16-bit mono PCM for that many samples
// (the sizes must fit the format's 32 bits).
std::string WavHeader(int64_t sampleCount, int sampleRate);

// Writes the whole file through the all-or-nothing writer: the earlier file
// stays whole on failure. The game streams its --wav (wav_stream.h); this
// is kept for the tests, which make the WAV files they measure with it. False when it cannot be written (`why`, when
// given, says why), when it would be too long for the format or the rate
// is not positive.
bool WriteWav(const std::string& path, const std::vector<int16_t>& samples, int sampleRate,
              std::string* why = nullptr);
