// Reading a 16-bit mono PCM WAV file.
#include "wav_read.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

// Loads the whole file into memory and walks its chunks from byte 12 until it meets the sample
// data. ReadWav does the walking, ReadFormat accepts or rejects the layout and sets the rate, and
// ReadData fills the samples. GetLe decodes the little-endian numbers for all three and checks no
// bounds, so callers must do that first.
uint32_t GetLe(const std::string& bytes, size_t at, int count)
{
    uint32_t value = 0;
    // Highest byte first: 0x44 0xAC gives 0xAC, then 0xAC44 (44100). The uint8_t cast stops sign
    // extension.
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

bool ReadFormat(const std::string& bytes, size_t at, uint32_t size, WavData& wav, std::string& error)
{
    // The size test comes first because the last field read ends at byte 16.
    if (size < 16 || GetLe(bytes, at, 2) != 1 || GetLe(bytes, at + 2, 2) != 1 || GetLe(bytes, at + 14, 2) != 16) {
        error = "not 16-bit mono PCM";
        return false;
    }
    wav.sampleRate = static_cast<int>(GetLe(bytes, at + 4, 4));
    return true;
}

void ReadData(const std::string& bytes, size_t at, uint32_t size, WavData& wav)
{
    // A cut-off file yields the samples it has; an odd last byte is dropped, so 7 bytes give 3
    // samples.
    const size_t count = std::min<size_t>(size, bytes.size() - at) / 2;
    wav.samples.resize(count);
    for (size_t i = 0; i < count; ++i)
        wav.samples[i] = static_cast<int16_t>(GetLe(bytes, at + 2 * i, 2));
}

}  // namespace

bool ReadWav(const std::string& path, WavData& wav, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        error = "not a WAV file";
        return false;
    }
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const uint32_t size = GetLe(bytes, at + 4, 4);
        at += 8;
        if (id == "fmt ") {
            if (at + size > bytes.size()) {
                error = "short format chunk";
                return false;
            }
            if (!ReadFormat(bytes, at, size, wav, error))
                return false;
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                error = "data before format";
                return false;
            }
            ReadData(bytes, at, size, wav);
            return true;
        }
        // Chunks start on even offsets, so a 5-byte body is stepped over as 6.
        at += size + (size & 1);
    }
    error = "no data chunk";
    return false;
}
