#include "platform/audio/wav_writer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

void PutLe(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::string Header(size_t sampleCount, int sampleRate)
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

std::string Body(const std::vector<int16_t>& samples)
{
    std::string body;
    body.reserve(samples.size() * 2);
    for (int16_t s : samples)
        PutLe(body, static_cast<uint16_t>(s), 2);
    return body;
}

}  // namespace

bool WriteWav(const std::string& path, const std::vector<int16_t>& samples, int sampleRate)
{
    // The RIFF sizes are 32-bit: past that the file would lie about itself.
    if (samples.size() > (0xFFFFFFFFu - 36) / 2 || sampleRate <= 0)
        return false;
    const std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        const std::string header = Header(samples.size(), sampleRate);
        const std::string body = Body(samples);
        out.write(header.data(), static_cast<std::streamsize>(header.size()));
        out.write(body.data(), static_cast<std::streamsize>(body.size()));
        out.close();
        if (!out) {
            std::remove(temp.c_str());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temp, path, error);
    if (error) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}
