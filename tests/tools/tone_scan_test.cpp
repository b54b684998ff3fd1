// wavcheck's scanner: it must see the faults it is there to catch.
#include <gtest/gtest.h>


#include "platform/audio/speaker.h"
#include "test_platform.h"
#include "tone_scan.h"
#include "wav_read.h"

namespace {

// Plays a known list of tone changes through the Speaker into a sample buffer and hands the
// samples to the scanner, so the right pitches and edges are known in advance. Three of the tests
// share one timeline: compared with itself it must match, compared with an altered copy it must
// show the difference, and split without a reference it must give back both tones. The other two
// feed the trace and WAV readers directly.
constexpr int Rate = 48000;

// All changes are posted before the single Render call, so total must reach past the last one:
// 24000 samples cover Played, which ends at 19200.
std::vector<int16_t> Render(const std::vector<ToneChange>& changes, int64_t total)
{
    Speaker speaker(Rate);
    for (const ToneChange& c : changes)
        speaker.Post(c.at, static_cast<uint16_t>(c.hz));
    std::vector<int16_t> out(static_cast<size_t>(total));
    speaker.Render(out.data(), static_cast<int>(total));
    return out;
}

// Times are sample positions and 0 Hz ends a tone. The first tone runs 9600 samples from 480 to
// 10080, the second 4800 from 14400 to 19200.
const std::vector<ToneChange> Played = {{480, 100}, {480 + 9600, 0}, {14400, 98}, {14400 + 4800, 0}};

}  // namespace

TEST(ToneScan, AMatchingTimelinePasses)
{
    const TimelineCheck check = CheckTimeline(FindEdges(Render(Played, 24000)), Played, Rate);
    EXPECT_EQ(check.missing + check.extra, 0);
    ASSERT_EQ(check.tones.size(), 2u);
    EXPECT_NEAR(check.tones[0].measuredHz, 100.0, 0.01);
    EXPECT_TRUE(check.tones[1].hasStart && check.tones[1].hasEnd);
    // Subtracting the start error cancels a shift common to both edges and leaves the error in
    // length.
    EXPECT_NEAR(check.tones[1].endError - check.tones[1].startError, 0.0, 0.1);
}

TEST(ToneScan, WrongPitchLengthOrTimingShows)
{
    const auto found = FindEdges(Render(Played, 24000));
    auto sharp = Played;
    sharp[0].hz = 101;   // 1 % off
    const TimelineCheck pitch = CheckTimeline(found, sharp, Rate);
    EXPECT_GT(pitch.missing + pitch.extra, 0);

    auto longer = Played;
    longer[3].at += 1;   // one sample longer than played
    const TimelineCheck length = CheckTimeline(found, longer, Rate);
    ASSERT_EQ(length.tones.size(), 2u);
    // The altered timeline ends at 19201 while the sound still ends at 19200, so the tone measures
    // one sample short.
    EXPECT_NEAR(length.tones[1].endError - length.tones[1].startError, -1.0, 0.1);

    auto fewer = Played;
    fewer.resize(2);   // the second tone was never asked for
    EXPECT_GT(CheckTimeline(found, fewer, Rate).extra, 0);
}

TEST(ToneScan, SplitsARecordingIntoItsTones)
{
    const auto tones = SplitTones(FindEdges(Render(Played, 24000)), Rate);
    ASSERT_EQ(tones.size(), 2u);
    EXPECT_NEAR(tones[0].hz, 100.0, 0.01);
    EXPECT_NEAR(tones[0].end - tones[0].start, 9600.0, 0.1);
    EXPECT_NEAR(tones[1].hz, 98.0, 0.01);
    EXPECT_NEAR(tones[1].end - tones[1].start, 4800.0, 0.1);
}

TEST(ToneScan, ReadsOnlyToneLinesOfATrace)
{
    // Trace times are milliseconds: at 48 samples each, 10 becomes 480 and 30 becomes 1440. The
    // silent line counts as a change to 0 Hz.
    const auto changes = ReadToneTrace("0 mode ega\n10 tone 200\n20 silent\n25 key 27\nrubbish\n30 tone 65\n", Rate);
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].at, 480);
    EXPECT_EQ(changes[0].hz, 200);
    EXPECT_EQ(changes[1].hz, 0);
    EXPECT_EQ(changes[2].at, 1440);
}

TEST(ToneScan, RefusesWhatIsNotSixteenBitMono)
{
    const auto dir = MakeTempDir();
    // The explicit length of 44 is needed because the header contains zero bytes, and the string
    // would otherwise end at the first.
    std::string stereo("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\x80\xBB\0\0\0\xEE\x02\0\x04\0\x10\0data\0\0\0\0", 44);
    WriteFileText(dir / "stereo.wav", stereo);
    WriteFileText(dir / "text.wav", "hello");
    WavData wav;
    std::string error;
    EXPECT_FALSE(ReadWav((dir / "stereo.wav").string(), wav, error));
    EXPECT_FALSE(ReadWav((dir / "text.wav").string(), wav, error));
    EXPECT_FALSE(ReadWav((dir / "none.wav").string(), wav, error));
    std::filesystem::remove_all(dir);
}
