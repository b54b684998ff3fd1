// WAV output: the exact header, the samples back as written, and the
// all-or-nothing write.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/audio/wav_writer.h"
#include "test_platform.h"
#include "wav_read.h"

namespace {

// Writes small WAV files into a temporary folder and checks them at three levels: the raw bytes,
// the samples read back, and what is left on disk after a refused write. Bytes loads a file whole,
// for comparison with an exact image or just for its size, while the round trip goes through
// ReadWav. A file that cannot be opened gives an empty string, so the comparison fails by itself.
std::string Bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(WavWriter, HeaderIsCanonicalPcm)
{
    const auto dir = MakeTempDir();
    const auto path = dir / "out.wav";
    ASSERT_TRUE(WriteWav(path.string(), {1, -1, 32767}, 48000));
    // The explicit lengths keep the zero bytes, at which a plain literal would end. The file is 24
    // + 20 + 6 = 50 bytes, so the RIFF size is 50 - 8 = 42 (0x2A); 48000 is 0xBB80, and 48000 * 2
    // = 96000 bytes a second is 0x17700, low byte first.
    const std::string expected = std::string("RIFF\x2A\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0", 24) +
                                 std::string("\x80\xBB\0\0\0\x77\x01\0\x02\0\x10\0data\x06\0\0\0", 20) +
                                 std::string("\x01\0\xFF\xFF\xFF\x7F", 6);
    EXPECT_EQ(Bytes(path), expected);
    std::filesystem::remove_all(dir);
}

TEST(WavWriter, SamplesComeBackAsWritten)
{
    const auto dir = MakeTempDir();
    const auto path = (dir / "tone.wav").string();
    std::vector<int16_t> samples;
    // The odd factor spreads the samples over the whole 16-bit range without repeats: i = 0 gives
    // -32768, i = 9 gives 71271 - 65536 - 32768 = -27033.
    for (int i = 0; i < 5000; ++i)
        samples.push_back(static_cast<int16_t>((i * 7919) % 65536 - 32768));
    // The empty list checks that a file of no samples is still valid; it also replaces the longer
    // file just written.
    for (const auto& written : {samples, std::vector<int16_t>{}}) {
        ASSERT_TRUE(WriteWav(path, written, 22050));
        WavData wav;
        std::string error;
        ASSERT_TRUE(ReadWav(path, wav, error)) << error;
        EXPECT_EQ(wav.sampleRate, 22050);
        EXPECT_EQ(wav.samples, written);
    }
    std::filesystem::remove_all(dir);
}

TEST(WavWriter, AFailedWriteLeavesNothingBehind)
{
    const auto dir = MakeTempDir();
    EXPECT_FALSE(WriteWav((dir / "missing" / "out.wav").string(), {1, 2, 3}, 48000));
    // A folder in the way of the rename: the old content survives, no part file stays.
    std::filesystem::create_directories(dir / "taken.wav" / "inside");
    EXPECT_FALSE(WriteWav((dir / "taken.wav").string(), {1, 2, 3}, 48000));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "taken.wav"));
    EXPECT_FALSE(std::filesystem::exists(dir / "taken.wav.part"));
    EXPECT_FALSE(WriteWav((dir / "bad.wav").string(), {1}, 0));
    EXPECT_FALSE(std::filesystem::exists(dir / "bad.wav"));
    std::filesystem::remove_all(dir);
}

TEST(WavWriter, ReplacesAnOlderFileWhole)
{
    const auto dir = MakeTempDir();
    const auto path = (dir / "out.wav").string();
    ASSERT_TRUE(WriteWav(path, std::vector<int16_t>(1000, 5), 48000));
    ASSERT_TRUE(WriteWav(path, {9}, 48000));
    // The 44-byte header plus one 2-byte sample; anything kept from the first file's 2044 bytes
    // would show here.
    EXPECT_EQ(Bytes(path).size(), 46u);
    std::filesystem::remove_all(dir);
}
