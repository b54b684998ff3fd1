// What the speaker played, as a 16-bit mono PCM WAV file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes to a temporary file beside `path` and renames it into place, so a
// reader never sees half a file. False (and no file left behind) on failure.
bool WriteWav(const std::string& path, const std::vector<int16_t>& samples, int sampleRate);
