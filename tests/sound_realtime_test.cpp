// The real-time path: the SDL backend's speaker, fed through the sound clock
// and rendered by the audio callback, recorded with --wav. Needs a display
// and an audio driver, so it runs from its own ctest entry under Xvfb with
// SDL's dummy audio driver (tests/wavcheck.cmake); elsewhere it is skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/platform.h"
#include "platform/platform_core.h"
#include "sound/notes.h"
#include "test_platform.h"
#include "tone_scan.h"
#include "wav_read.h"

namespace {

constexpr int Rate = 48000;
constexpr int Attempts = 5;
constexpr size_t TailLeftOut = Rate / 20;   // 50 ms

void PlaySounds()
{
    RisingSweep();
    GameOverSound();
    FanfareSound();
    DeadEndBeeps();
    KeyClick();
    Delay(300);   // the tail
}

struct Take {
    WavData wav;
    std::string trace;
};

Take Record(PlatformOptions options, bool headless)
{
    const auto dir = MakeTempDir();
    options.wavFile = (dir / "sound.wav").string();
    Take take;
    if (headless) {
        HeadlessPlatform platform("", options);
        PlaySounds();
        platform.Stop(0);
        for (const std::string& line : platform.Trace())
            take.trace += line + "\n";
    } else {
        options.scale = 1;
        std::string error;
        EXPECT_TRUE(PlatformStart(options, MakeWindowBackend, error)) << error;
        for (int i = 0; i < 150; ++i)
            Delay(10);   // the clock learns the device's pace, as it would before the title
        PlaySounds();
        PlatformStop(0);
    }
    std::string error;
    EXPECT_TRUE(ReadWav(options.wavFile, take.wav, error)) << error;
    std::filesystem::remove_all(dir);
    return take;
}

size_t FirstSound(const std::vector<int16_t>& s)
{
    return static_cast<size_t>(std::find_if(s.begin(), s.end(), [](int16_t x) { return x != 0; }) - s.begin());
}

// Where, counted from the first sound, the real-time take first differs
// from the virtual one; npos when it never does. The take ends when the
// program does, a latency short of the virtual one's tail.
size_t FirstDifference(const std::vector<int16_t>& live, const std::vector<int16_t>& ideal)
{
    const size_t liveStart = FirstSound(live), idealStart = FirstSound(ideal);
    const size_t length = ideal.size() - idealStart - TailLeftOut;
    if (live.size() - liveStart < length)
        return std::min(live.size() - liveStart, length);
    const auto diff = std::mismatch(ideal.begin() + static_cast<long>(idealStart),
                                    ideal.begin() + static_cast<long>(idealStart + length),
                                    live.begin() + static_cast<long>(liveStart));
    return diff.first == ideal.begin() + static_cast<long>(idealStart + length) ? std::string::npos : static_cast<size_t>(diff.first - ideal.begin()) - idealStart;
}

}  // namespace

// The sound clock stamps every change on the virtual clock's grid, so the
// callback's output is the headless recording sample for sample, only
// later. A scheduler stall beyond the clock's slack makes the game catch up
// and shifts the rest (as it should); on a busy machine that can happen, so
// the take is tried again.
TEST(SoundRealTime, TheCallbackPlaysTheVirtualTimelineSampleForSample)
{
    if (!std::getenv("TALVORO_REALTIME_AUDIO"))
        GTEST_SKIP() << "needs a display and an audio driver: see tests/wavcheck.cmake";
    const Take ideal = Record({}, true);
    size_t differs = 0;
    Take live;
    for (int attempt = 1; attempt <= Attempts; ++attempt) {
        live = Record({}, false);
        ASSERT_EQ(live.wav.sampleRate, Rate);
        differs = FirstDifference(live.wav.samples, ideal.wav.samples);
        if (differs == std::string::npos)
            break;
        std::printf("take %d: departs from the virtual timeline %.3f s into the sounds\n", attempt,
                    static_cast<double>(differs) / Rate);
    }
    ASSERT_EQ(differs, std::string::npos) << "no take followed the timeline";

    // And measured as a recording: the virtual changes, moved to where the
    // real take began.
    auto changes = ReadToneTrace(ideal.trace, Rate);
    const auto shift = static_cast<int64_t>(FirstSound(live.wav.samples)) -
                       static_cast<int64_t>(FirstSound(ideal.wav.samples));
    for (ToneChange& c : changes)
        c.at += shift;
    const TimelineCheck check = CheckTimeline(FindEdges(live.wav.samples), changes, Rate);
    double worstPitch = 0.0, worstLength = 0.0;
    for (const ToneCheck& t : check.tones) {
        if (t.measuredHz > 0.0)
            worstPitch = std::max(worstPitch, std::abs(t.measuredHz / t.asked.hz - 1.0));
        if (t.hasStart && t.hasEnd)
            worstLength = std::max(worstLength, std::abs(t.endError - t.startError));
    }
    std::printf("real time: %zu tones, %d edges matched, %d missing, %d extra; worst edge %.3f samples, "
                "worst pitch %.4f %%, worst length %.3f samples\n",
                check.tones.size(), check.matched, check.missing, check.extra, check.worstEdge, 100.0 * worstPitch,
                worstLength);
    EXPECT_EQ(check.missing, 0);
    EXPECT_EQ(check.extra, 0);
    EXPECT_LE(worstPitch, 0.005);
    EXPECT_LE(worstLength, 1.0);
}
