// The real-time path: the SDL backend's speaker, fed through the sound clock
// and rendered by the audio callback, recorded with --wav. Needs a display
// and an audio driver, so it runs from its own ctest entry under Xvfb with
// SDL's dummy audio driver (tests/tools/wavcheck.cmake); elsewhere it is skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "game/sound/notes.h"
#include "platform/platform.h"
#include "platform/platform_core.h"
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

// A click, a pause once the speaker has settled, and a click again. In the
// window the pause is an idle pass (the audio thread rests in it); headless,
// where an idle pass with no script left ends the run, a Delay.
template <bool Idle>
void PlayAroundARest()
{
    KeyClick();
    Delay(500);
    if (Idle) {
        uint16_t hour, minute, second, hundredths;
        GetTime(hour, minute, second, hundredths);
    } else {
        Delay(100);
    }
    KeyClick();
    Delay(300);
}

Take Record(PlatformOptions options, bool headless, void (*play)() = PlaySounds)
{
    const auto dir = MakeTempDir();
    options.wavFile = (dir / "sound.wav").string();
    Take take;
    if (headless) {
        HeadlessPlatform platform("", options);
        play();
        platform.Stop(0);
        for (const std::string& line : platform.Trace())
            take.trace += line + "\n";
    } else {
        options.scale = 1;
        std::string error;
        EXPECT_TRUE(PlatformStart(options, MakeRealtimeBackend, error)) << error;
        for (int i = 0; i < 150; ++i)
            Delay(10);   // the clock learns the device's pace, as it would before the title
        play();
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

// Where the sound after the first silence of at least `gap` samples starts.
size_t SoundAfterSilence(const std::vector<int16_t>& s, size_t gap)
{
    size_t zeros = 0;
    for (size_t i = FirstSound(s); i < s.size(); ++i) {
        if (s[i] != 0 && zeros >= gap)
            return i;
        zeros = s[i] == 0 ? zeros + 1 : 0;
    }
    return s.size();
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
        GTEST_SKIP() << "needs a display and an audio driver: see tests/tools/wavcheck.cmake";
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

// While the speaker is silent the audio thread rests; the tone that wakes
// it starts the sound clock afresh, and is still the virtual timeline's
// sound sample for sample.
TEST(SoundRealTime, AToneAfterARestIsSampleExact)
{
    if (!std::getenv("TALVORO_REALTIME_AUDIO"))
        GTEST_SKIP() << "needs a display and an audio driver: see tests/tools/wavcheck.cmake";
    const Take ideal = Record({}, true, PlayAroundARest<false>);
    const size_t idealStart = SoundAfterSilence(ideal.wav.samples, Rate / 5);
    const size_t length = Rate / 5;   // the click and its fading
    ASSERT_LE(idealStart + length, ideal.wav.samples.size());
    bool same = false;
    for (int attempt = 1; attempt <= Attempts && !same; ++attempt) {
        const Take live = Record({}, false, PlayAroundARest<true>);
        const size_t liveStart = SoundAfterSilence(live.wav.samples, Rate / 5);
        ASSERT_LE(liveStart + length, live.wav.samples.size()) << "no second click in the take";
        same = std::equal(ideal.wav.samples.begin() + static_cast<long>(idealStart),
                          ideal.wav.samples.begin() + static_cast<long>(idealStart + length),
                          live.wav.samples.begin() + static_cast<long>(liveStart));
        if (!same)
            std::printf("take %d: the click after the rest departs from the virtual timeline\n", attempt);
    }
    EXPECT_TRUE(same);
}
