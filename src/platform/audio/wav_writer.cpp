#include "platform/audio/wav_writer.h"

#include "platform/audio/wav_stream.h"
#include "platform/output_file.h"

namespace {

void PutLe(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string WavHeader(int64_t sampleCount, int sampleRate)
{
    const auto dataBytes = static_cast<uint32_t>(sampleCount * 2);
    const auto rate = static_cast<uint32_t>(sampleRate);
    std::string h = "RIFF";
    PutLe(h, 36 + dataBytes, 4);
    h += "WAVEfmt ";
    PutLe(h, 16, 4);        // size of the format chunk
    PutLe(h, 1, 2);         // PCM
    PutLe(h, 1, 2);         // mono
    PutLe(h, rate, 4);
    PutLe(h, rate * 2, 4);  // bytes per second
    PutLe(h, 2, 2);         // bytes per frame
    PutLe(h, 16, 2);        // bits per sample
    h += "data";
    PutLe(h, dataBytes, 4);
    return h;
}

bool WriteWav(const std::string& path, const std::vector<int16_t>& samples, int sampleRate, std::string* why)
{
    std::string reason;
    if (samples.size() > static_cast<uint64_t>(WavStream::MaxSamples) || sampleRate <= 0) {
        reason = "the recording does not fit a WAV file";
    } else {
        std::string bytes = WavHeader(static_cast<int64_t>(samples.size()), sampleRate);
        bytes.reserve(bytes.size() + samples.size() * 2);
        for (int16_t s : samples)
            PutLe(bytes, static_cast<uint16_t>(s), 2);
        if (WriteOutputFile(path, bytes, reason))
            return true;
    }
    if (why)
        *why = reason;
    return false;
}
