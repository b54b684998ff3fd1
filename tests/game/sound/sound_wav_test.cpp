// The game's sounds as recorded by --wav, measured against the tone changes
// the trace says were made: every edge where it belongs, every pitch within
// 0.5 %, every length within one sample.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "game/sound/notes.h"
#include "game/sound/tunes.h"
#include "platform/platform.h"
#include "test_platform.h"
#include "tone_scan.h"
#include "wav_read.h"

namespace {

constexpr int Rate = 48000;

void PlayEverything()
{
    RisingSweep();
    PlayTuneA();
    PlayTuneA();
    PlayTuneC();
    PlayTuneA();
    PlayTuneA();
    PlayTuneB();
    GameOverSound();
    FanfareSound();
    DeadEndBeeps();
    KeyClick();
    Delay(200);   // the recording stops with the program: let the last edge in
}

struct Recording {
    std::string wavBytes;
    WavData wav;
    std::string trace;
};

Recording Record(bool mute)
{
    PlatformOptions options;
    options.mute = mute;
    const auto dir = MakeTempDir();
    options.wavFile = (dir / "sound.wav").string();
    Recording r;
    {
        HeadlessPlatform platform("", options);
        PlayEverything();
        platform.Stop(0);
        for (const std::string& line : platform.Trace())
            r.trace += line + "\n";
    }
    std::ifstream in(options.wavFile, std::ios::binary);
    r.wavBytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::string error;
    EXPECT_TRUE(ReadWav(options.wavFile, r.wav, error)) << error;
    std::filesystem::remove_all(dir);
    return r;
}

}  // namespace

TEST(SoundWav, EveryToneOfTheGameComesOutExact)
{
    const Recording r = Record(false);
    ASSERT_EQ(r.wav.sampleRate, Rate);
    const auto changes = ReadToneTrace(r.trace, Rate);
    ASSERT_FALSE(changes.empty());
    // The recording runs to the program's end, on the virtual clock.
    EXPECT_EQ(static_cast<int64_t>(r.wav.samples.size()), changes.back().at + 200 * Rate / 1000);

    const TimelineCheck check = CheckTimeline(FindEdges(r.wav.samples), changes, Rate);
    EXPECT_EQ(check.missing, 0);
    EXPECT_EQ(check.extra, 0);
    EXPECT_LT(check.worstEdge, 0.25);
    int pitched = 0, timed = 0;
    double worstPitch = 0.0, worstLength = 0.0;
    for (const ToneCheck& t : check.tones) {
        if (t.measuredHz > 0.0) {
            ++pitched;
            worstPitch = std::max(worstPitch, std::abs(t.measuredHz / t.asked.hz - 1.0));
        }
        if (t.hasStart && t.hasEnd) {
            ++timed;
            worstLength = std::max(worstLength, std::abs(t.endError - t.startError));
        }
    }
    EXPECT_LE(worstPitch, 0.005);
    EXPECT_LE(worstLength, 1.0);
    // Most tones are long enough for a pitch. A length shows directly only
    // where both ends are edges (a note running into its click on the high
    // half of the wave has none there); the matched flips time the rest.
    EXPECT_GT(pitched, static_cast<int>(check.tones.size()) * 8 / 10);
    EXPECT_GT(timed, static_cast<int>(check.tones.size()) / 4);
    std::printf("tones %zu, pitch measured on %d (worst %.4f %%), length on %d (worst %.3f samples), "
                "worst edge %.3f samples, lag %.2f samples\n",
                check.tones.size(), pitched, 100.0 * worstPitch, timed, worstLength, check.worstEdge, check.lag);
}

TEST(SoundWav, TheSameScriptGivesTheSameFileAndMuteKeepsTheLength)
{
    const Recording first = Record(false);
    const Recording second = Record(false);
    EXPECT_EQ(first.wavBytes, second.wavBytes);
    const Recording muted = Record(true);
    EXPECT_EQ(muted.wav.samples.size(), first.wav.samples.size());
    EXPECT_EQ(std::count(muted.wav.samples.begin(), muted.wav.samples.end(), 0),
              static_cast<long>(muted.wav.samples.size()));
    EXPECT_EQ(muted.trace, first.trace);
}
