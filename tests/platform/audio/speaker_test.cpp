// The speaker's renderer, measured from its samples: edges at their stamps,
// pitch, level, silence, and what it leaves out (aliasing, pops, DC).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "platform/audio/fft.h"
#include "platform/audio/speaker.h"
#include "tone_scan.h"

namespace {

constexpr int Rate = 48000;
constexpr int64_t Ms = Rate / 1000;

std::vector<int16_t> Render(const std::vector<ToneChange>& changes, int64_t total, int block = 512)
{
    Speaker speaker(Rate);
    for (const ToneChange& c : changes)
        speaker.Post(c.at, static_cast<uint16_t>(c.hz));
    std::vector<int16_t> out(static_cast<size_t>(total));
    for (int64_t at = 0; at < total; at += block)
        speaker.Render(out.data() + at, static_cast<int>(std::min<int64_t>(block, total - at)));
    return out;
}

std::vector<ToneChange> OneTone(int64_t at, int hz, int64_t length)
{
    return {{at, hz}, {at + length, 0}};
}

int Peak(const std::vector<int16_t>& s, size_t from, size_t to)
{
    int peak = 0;
    for (size_t i = from; i < to; ++i)
        peak = std::max(peak, std::abs(int{s[i]}));
    return peak;
}

struct Timing {
    const char* what;
    std::vector<ToneChange> changes;
};

const std::vector<Timing>& TimingCases()
{
    static const std::vector<Timing> cases = {
        {"32 Hz", OneTone(1000, 32, 870 * Ms)},
        {"65 Hz at an odd sample", OneTone(1007, 65, 650 * Ms)},
        {"98 Hz", OneTone(333, 98, 210 * Ms)},
        {"123 Hz", OneTone(5, 123, 430 * Ms)},
        {"146 Hz", OneTone(48, 146, 210 * Ms)},
        {"200 Hz click", OneTone(777, 200, 10 * Ms)},
        {"261 Hz", OneTone(100, 261, 300 * Ms)},
        {"300 Hz beeps", {{0, 300}, {4800, 0}, {7200, 300}, {12000, 0}, {14400, 300}, {19200, 0}}},
        // A note straight into its click: stop and start on one sample.
        {"note and click", {{96, 98}, {96 + 210 * Ms, 0}, {96 + 210 * Ms, 200}, {96 + 220 * Ms, 0}}},
        // The fanfare's glide: retuned every 10 ms, never stopped.
        {"glide", {{0, 32}, {480, 33}, {960, 34}, {1440, 35}, {1920, 36}, {2400, 65}, {21600, 66}, {22080, 0}}},
    };
    return cases;
}

}  // namespace

TEST(SpeakerTiming, EveryEdgeLiesWhereItsStampPutsIt)
{
    for (const Timing& c : TimingCases()) {
        SCOPED_TRACE(c.what);
        const int64_t total = c.changes.back().at + 200 * Ms;
        const TimelineCheck check = CheckTimeline(FindEdges(Render(c.changes, total)), c.changes, Rate);
        EXPECT_GT(check.matched, 1);
        EXPECT_EQ(check.missing, 0);
        EXPECT_EQ(check.extra, 0);
        EXPECT_LT(check.worstEdge, 0.1);
        // Band-limiting costs a fixed few samples, the same for every edge.
        EXPECT_GT(check.lag, 2.0);
        EXPECT_LT(check.lag, 6.0);
        for (const ToneCheck& t : check.tones) {
            if (t.measuredHz > 0.0) {
                EXPECT_NEAR(t.measuredHz, t.asked.hz, 0.001 * t.asked.hz) << "tone at " << t.asked.at;
            }
            if (t.hasStart && t.hasEnd) {
                EXPECT_NEAR(t.endError - t.startError, 0.0, 0.1) << "tone at " << t.asked.at;
            }
        }
    }
}

TEST(SpeakerTiming, NothingSoundsBeforeItsSample)
{
    for (int64_t start : {0, 1, 477, 12345}) {
        SCOPED_TRACE(start);
        const auto out = Render(OneTone(start, 130, 50 * Ms), start + 100 * Ms);
        EXPECT_EQ(Peak(out, 0, static_cast<size_t>(start)), 0);
        EXPECT_GT(Peak(out, static_cast<size_t>(start), static_cast<size_t>(start) + 8), 1000);
    }
}

TEST(SpeakerTiming, TheOutputDoesNotDependOnTheCallbackSize)
{
    const auto& changes = TimingCases()[8].changes;
    const auto whole = Render(changes, 20000, 20000);
    for (int block : {1, 37, 512, 4800})
        EXPECT_EQ(Render(changes, 20000, block), whole) << block;
}

// The real-time way: each change posted just before the render reaches it.
TEST(SpeakerTiming, AChangeForTheNextSampleIsStillExact)
{
    const std::vector<ToneChange> changes = {{480, 98}, {1000, 0}, {1000, 200}, {1480, 0}};
    Speaker speaker(Rate);
    std::vector<int16_t> live(3000);
    int64_t at = 0;
    for (const ToneChange& c : changes) {
        speaker.Render(live.data() + at, static_cast<int>(c.at - at));
        at = c.at;
        ASSERT_EQ(speaker.Rendered(), c.at);
        speaker.Post(c.at, static_cast<uint16_t>(c.hz));
    }
    speaker.Render(live.data() + at, static_cast<int>(3000 - at));
    EXPECT_EQ(live, Render(changes, 3000));
}

TEST(SpeakerTiming, ALateChangeComesAtTheNextSample)
{
    Speaker speaker(Rate);
    std::vector<int16_t> late(4000);
    speaker.Render(late.data(), 1000);
    speaker.Post(600, 146);       // already rendered past it
    speaker.Post(500, 0);         // and earlier still: counts as 600
    speaker.Post(2000, 0);
    speaker.Render(late.data() + 1000, 3000);
    // 146 Hz from 1000 sounding, silenced at 1000: nothing sounds at all
    // until the second stop, which changes nothing either.
    EXPECT_EQ(Peak(late, 0, late.size()), 0);

    Speaker other(Rate);
    std::vector<int16_t> out(4000);
    other.Render(out.data(), 1000);
    other.Post(600, 146);
    other.Post(2000, 0);
    other.Render(out.data() + 1000, 3000);
    EXPECT_EQ(out, Render({{1000, 146}, {2000, 0}}, 4000));
}

TEST(SpeakerLevel, NoClippingNoDcAndTheLowestNoteCarries)
{
    double rms300 = 0.0;
    for (int hz : {300, 261, 200, 146, 98, 65, 43, 32}) {
        SCOPED_TRACE(hz);
        const auto out = Render(OneTone(0, hz, 2000 * Ms), 2000 * Ms);
        const size_t from = 1000 * Ms;   // steady by now; a whole number of periods follows
        double sum = 0.0, squares = 0.0;
        for (size_t i = from; i < out.size(); ++i) {
            const double x = out[i];
            sum += x;
            squares += x * x;
        }
        const double n = static_cast<double>(out.size() - from);
        const double rms = std::sqrt(squares / n);
        EXPECT_LT(Peak(out, 0, out.size()), 16000);                // headroom, nowhere near 32767
        EXPECT_LT(std::abs(sum / n), 0.002 * Speaker::Amplitude);  // no DC
        if (hz == 300)
            rms300 = rms;
        EXPECT_GT(rms, 0.7 * rms300);   // within 3 dB of the top note
        EXPECT_GT(rms, 0.6 * Speaker::Amplitude);
    }
}

// Starting and stopping at any phase must not jump further than the wave
// itself does, and must leave nothing behind. (The high-pass lets the
// first cycle swing a little wider than the settled wave: that is the cone
// finding its centre, not a pop.)
TEST(SpeakerLevel, StartAndStopMakeNoPopAndLeaveSilence)
{
    for (int64_t length : {10 * Ms, 10 * Ms + 17, 20 * Ms, 107 * Ms, 210 * Ms + 33}) {
        for (int hz : {32, 65, 130, 300}) {
            SCOPED_TRACE(testing::Message() << hz << " Hz for " << length << " samples");
            const int64_t start = 480;
            const auto out = Render(OneTone(start, hz, length), start + length + 400 * Ms);
            const auto steady = Render(OneTone(0, hz, 2000 * Ms), 2000 * Ms);
            const int wavePeak = Peak(steady, 1000 * Ms, 2000 * Ms);
            EXPECT_LE(Peak(out, 0, out.size()), 1.15 * wavePeak);
            int biggestStep = 0, waveStep = 0;
            for (size_t i = 1; i < out.size(); ++i)
                biggestStep = std::max(biggestStep, std::abs(out[i] - out[i - 1]));
            for (size_t i = 1000 * Ms; i < steady.size(); ++i)
                waveStep = std::max(waveStep, std::abs(steady[i] - steady[i - 1]));
            EXPECT_LE(biggestStep, waveStep);
            const size_t quiet = static_cast<size_t>(start + length + 200 * Ms);
            EXPECT_EQ(Peak(out, quiet, out.size()), 0);
        }
    }
}

TEST(SpeakerLevel, SilenceIsSilentAndMutingKeepsTime)
{
    EXPECT_EQ(Peak(Render({}, 48000), 0, 48000), 0);
    EXPECT_EQ(Peak(Render({{100, 0}, {200, 0}}, 48000), 0, 48000), 0);

    const std::vector<ToneChange> changes = {{0, 98}, {24000, 0}, {30000, 146}, {40000, 0}};
    Speaker speaker(Rate);
    for (const ToneChange& c : changes)
        speaker.Post(c.at, static_cast<uint16_t>(c.hz));
    std::vector<int16_t> out(48000);
    speaker.SetMuted(true);
    speaker.Render(out.data(), 28000);
    EXPECT_EQ(speaker.Rendered(), 28000);
    EXPECT_EQ(Peak(out, 0, 28000), 0);
    speaker.SetMuted(false);
    speaker.Render(out.data() + 28000, 20000);
    const auto loud = Render(changes, 48000);
    EXPECT_TRUE(std::equal(out.begin() + 28000, out.end(), loud.begin() + 28000));
}

// A naive square wave folds its harmonics above 24 kHz back down as a
// whistle between them; band-limited edges keep that below hearing.
TEST(SpeakerSpectrum, NoAliasesBetweenTheHarmonics)
{
    constexpr int N = 65536;
    for (int hz : {261, 293, 123}) {
        SCOPED_TRACE(hz);
        const auto out = Render(OneTone(0, hz, 3000 * Ms), 3000 * Ms);
        std::vector<std::complex<double>> bins(N);
        for (int i = 0; i < N; ++i) {
            const double t = 2.0 * std::numbers::pi * i / (N - 1);
            const double w = 0.35875 - 0.48829 * std::cos(t) + 0.14128 * std::cos(2 * t) - 0.01168 * std::cos(3 * t);
            bins[i] = w * out[24000 + i];
        }
        Fft(bins, false);
        const double binHz = static_cast<double>(Rate) / N;
        const double fundamental = std::abs(bins[static_cast<size_t>(std::lround(hz / binHz))]);
        double worst = 0.0;
        for (int k = static_cast<int>(20.0 / binHz); k < static_cast<int>(18000.0 / binHz); ++k) {
            const double f = k * binHz;
            const double harmonic = std::round(f / hz) * hz;
            if (std::abs(f - harmonic) > 8 * binHz)
                worst = std::max(worst, std::abs(bins[k]));
        }
        EXPECT_LT(20.0 * std::log10(worst / fundamental), -80.0);
    }
}
