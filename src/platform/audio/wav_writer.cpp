// Writing a 16-bit mono PCM WAV file.
#include "platform/audio/wav_writer.h"

#include "platform/audio/wav_stream.h"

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

// One way of writing WAV files: the stream, given everything at once.
bool WriteWav(const std::string& path, const std::vector<int16_t>& samples, int sampleRate, std::string* why)
{
    WavStream stream(path, sampleRate);
    stream.Append(samples.data(), static_cast<int64_t>(samples.size()));
    std::string reason;
    if (stream.Finish(reason))
        return true;
    if (why)
        *why = reason;
    return false;
}
