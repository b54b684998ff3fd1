// The scripting side's output files: --wav, snapshots and screenshots go
// through the all-or-nothing writer (no fixed temporary name that a planted
// link can redirect, no device or pipe replaced by a file), --wav streams
// to disk, and a lost trace, recording or file shows in the exit code.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/audio/wav_stream.h"
#include "platform/audio/wav_writer.h"
#include "platform/platform.h"
#include "platform/platform_core.h"
#include "platform/video/png_file.h"
#include "test_platform.h"
#include "wav_read.h"

namespace fs = std::filesystem;

namespace {

RgbImage SmallImage()
{
    RgbImage image;
    image.width = 4;
    image.height = 3;
    image.pixels.assign(12, 0x336699);
    return image;
}

// One way of writing `name` in `dir`, as the program does it. Returns
// whether the write reported success.
struct Writer {
    const char* what;
    const char* name;
    std::function<bool(const fs::path& dir)> write;
};

bool SnapshotInto(const fs::path& dir)
{
    PlatformOptions options;
    options.snapshotDir = dir.string();
    HeadlessPlatform platform("10 snap shot\n20 close\n", options);
    Delay(15);
    return platform.Stop(0);
}

bool RecordInto(const fs::path& dir)
{
    PlatformOptions options;
    options.wavFile = (dir / "sound.wav").string();
    HeadlessPlatform platform("", options);
    Sound(440);
    Delay(20);
    NoSound();
    return platform.Stop(0);
}

bool ScreenshotIn(const fs::path& dir)
{
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    HeadlessPlatform platform;
    PlatformScreenshot();
    fs::current_path(previous);
    return fs::is_regular_file(dir / "screenshots" / "talvoro0001.png");
}

const Writer Writers[] = {
    {"WriteWav", "out.wav", [](const fs::path& d) { return WriteWav((d / "out.wav").string(), {1, 2, 3}, 48000); }},
    {"WritePng", "out.png", [](const fs::path& d) { return WritePng((d / "out.png").string(), SmallImage()); }},
    {"snapshot", "shot.png", SnapshotInto},
    {"--wav", "sound.wav", RecordInto},
    {"screenshot", "screenshots/talvoro0001.png", ScreenshotIn},
};

class OutputFilesTest : public ::testing::Test {
protected:
    ~OutputFilesTest() override { fs::remove_all(dir_); }
    fs::path dir_ = MakeTempDir();
};

// The old writers went through PATH.part: a link planted under that name
// had them write into whatever it pointed to.
TEST_F(OutputFilesTest, APlantedPartLinkIsNotFollowed)
{
    for (const Writer& w : Writers) {
        SCOPED_TRACE(w.what);
        const fs::path dir = dir_ / w.what;
        fs::create_directories((dir / w.name).parent_path());
        WriteFileText(dir / "victim", "keep me");
        fs::create_symlink(dir / "victim", dir / (std::string(w.name) + ".part"));
        EXPECT_TRUE(w.write(dir));
        EXPECT_EQ(ReadFileText(dir / "victim"), "keep me");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / w.name)));
        EXPECT_GT(fs::file_size(dir / w.name), 20u);
    }
}

// A pipe, or a device (made here, as the tests run as root or not at all:
// a copy of the null device in the scratch folder), is never replaced by a
// plain file.
TEST_F(OutputFilesTest, ADeviceOrPipeInThePlaceIsNotReplaced)
{
    for (const bool device : {false, true}) {
        for (const Writer& w : Writers) {
            if (std::string(w.what) == "screenshot")
                continue;   // numbered: it takes the next free name
            SCOPED_TRACE(std::string(w.what) + (device ? " over a device" : " over a pipe"));
            const fs::path dir = dir_ / (std::string(w.what) + (device ? "-dev" : "-fifo"));
            fs::create_directories(dir);
            const fs::path place = dir / w.name;
            const int made = device ? mknod(place.c_str(), S_IFCHR | 0600, makedev(1, 3)) : mkfifo(place.c_str(), 0600);
            if (made != 0) {
                EXPECT_TRUE(device) << "mkfifo failed";
                continue;   // no right to make devices here
            }
            if (std::string(w.what) == "--wav") {
                // Refused before the run starts.
                PlatformOptions options;
                options.headless = true;
                options.inputScript = "/dev/null";
                options.wavFile = place.string();
                std::string error;
                EXPECT_FALSE(PlatformStart(options, MakeHeadlessBackend, error));
                EXPECT_EQ(error, "cannot write " + place.string() + ": it is not a regular file (a device or a pipe)");
            } else {
                EXPECT_FALSE(w.write(dir));
            }
            struct stat st {};
            ASSERT_EQ(lstat(place.c_str(), &st), 0);
            EXPECT_TRUE(device ? S_ISCHR(st.st_mode) : S_ISFIFO(st.st_mode));
        }
    }
}

// --wav once kept every sample in memory until the end: three minutes are
// 17 MB of samples, which must now go to the disk as they come.
long AnonymousMemoryKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("RssAnon:", 0) == 0)
            return std::stol(line.substr(8));
    return -1;
}

TEST_F(OutputFilesTest, TheRecordingStreamsToDisk)
{
    PlatformOptions options;
    options.wavFile = (dir_ / "long.wav").string();
    HeadlessPlatform platform("", options);
    const long before = AnonymousMemoryKb();
    ASSERT_GT(before, 0);
    Sound(440);
    for (int minute = 0; minute < 3; ++minute)
        Delay(60000);
    NoSound();
    const long after = AnonymousMemoryKb();
    EXPECT_LT(after - before, 6 * 1024) << "kB of memory taken while recording";
    ASSERT_TRUE(platform.Stop(0));
    EXPECT_EQ(fs::file_size(options.wavFile), 44u + 180u * 48000 * 2);
}

TEST_F(OutputFilesTest, ARecordingTooLongForTheFormatKeepsTheEarlierFile)
{
    const fs::path place = dir_ / "out.wav";
    WriteFileText(place, "earlier");
    WavStream wav(place.string(), 48000, 100);
    const std::vector<int16_t> samples(60, 7);
    wav.Append(samples.data(), 60);
    EXPECT_FALSE(wav.Failed());
    wav.Append(samples.data(), 60);
    EXPECT_TRUE(wav.Failed());
    std::string why;
    EXPECT_FALSE(wav.Finish(why));
    EXPECT_NE(why.find("longer than a WAV file can hold"), std::string::npos) << why;
    EXPECT_EQ(ReadFileText(place), "earlier");
}

TEST_F(OutputFilesTest, AStreamedRecordingReadsBackSampleForSample)
{
    const fs::path place = dir_ / "out.wav";
    WavStream wav(place.string(), 22050);
    std::vector<int16_t> samples;
    for (int i = 0; i < 100000; ++i)   // more than one buffer's worth
        samples.push_back(static_cast<int16_t>(i * 7919));
    wav.Append(samples.data(), 1);
    wav.Append(samples.data() + 1, static_cast<int64_t>(samples.size()) - 1);
    std::string why;
    ASSERT_TRUE(wav.Finish(why)) << why;
    WavData read;
    ASSERT_TRUE(ReadWav(place.string(), read, why)) << why;
    EXPECT_EQ(read.sampleRate, 22050);
    EXPECT_EQ(read.samples, samples);
}

// Failures that once went unnoticed: the run goes on and ends with 74.
int RunBinary(const fs::path& dir, const std::string& args)
{
    WriteFileText(dir / "script.txt", "100 close\n");
    const std::string command = "cd '" + dir.string() + "' && '" + TALVORO_BINARY +
                                "' --lang en --headless --input script.txt " + args + " 2>stderr.txt >/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(OutputFilesTest, ALostOutputEndsTheRunWithCode74)
{
    const struct {
        const char* args;
        int code;
        const char* message;
    } cases[] = {
        {"", 0, ""},
        {"--trace /dev/full", 74, "talvoro: cannot write the trace /dev/full: no space left on the disk\n"},
        {"--record /dev/full", 74, "talvoro: cannot write /dev/full: no space left on the disk\n"},
        {"--wav missing/out.wav", 74, "talvoro: cannot write missing/out.wav: "},
        {"--wav .", 64, "talvoro: cannot write .: it is a folder\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        EXPECT_EQ(RunBinary(dir_, c.args), c.code);
        EXPECT_EQ(ReadFileText(dir_ / "stderr.txt").rfind(c.message, 0), 0u) << ReadFileText(dir_ / "stderr.txt");
    }
}

TEST_F(OutputFilesTest, ALostSnapshotShowsWhenThePlatformStops)
{
    // A missing folder is made; one that cannot be, because a file stands
    // where it would go, loses the snapshot.
    WriteFileText(dir_ / "file", "in the way");
    PlatformOptions options;
    options.snapshotDir = (dir_ / "file" / "shots").string();
    HeadlessPlatform platform("10 snap shot\n20 close\n", options);
    Delay(15);
    EXPECT_FALSE(platform.Stop(0));
}

}  // namespace
