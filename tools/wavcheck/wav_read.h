// Reads a 16-bit mono PCM WAV file (any sample rate).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct WavData {
    int sampleRate = 0;
    std::vector<int16_t> samples;
};

// False with `error` set when the file is missing or not 16-bit mono PCM.
bool ReadWav(const std::string& path, WavData& wav, std::string& error);
