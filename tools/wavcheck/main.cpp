// wavcheck: what tones a speaker recording holds, and how close they come
// to the tone changes they were made from.
//
//   wavcheck FILE.wav                 lists the tones found
//   wavcheck FILE.wav --trace TRACE   checks them against the "tone"/"silent"
//                                     lines of a trace; exit 1 when a tone is
//                                     off by more than 0.5 % in pitch or one
//                                     sample in length, or an edge is missing
//                                     or extra
#include "tone_scan.h"
#include "wav_read.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Reads a recording and either lists the tones in it or compares it with a trace. Listing goes
// from edges to tones by spacing alone, while checking goes through CheckTimeline, which knows
// when edges were due. Judge then folds the checked tones into one Worst, on which the verdict
// rests together with the missing and extra edges. Exit code 2 means wrong usage or an unreadable
// recording, 1 a failed check.
constexpr double MaxPitchErrorPercent = 0.5;
constexpr double MaxLengthError = 1.0;   // samples

double Ms(double samples, int rate) { return samples * 1000.0 / rate; }

void ListTones(const WavData& wav)
{
    std::printf("%10s %10s %9s %6s\n", "start ms", "length ms", "Hz", "edges");
    for (const Tone& t : SplitTones(FindEdges(wav.samples), wav.sampleRate))
        std::printf("%10.3f %10.3f %9.3f %6d\n", Ms(t.start, wav.sampleRate),
                    Ms(t.end - t.start, wav.sampleRate), t.hz, t.edges);
}

// The two counts tell how many tones the worst values rest on, since a tone that could not be
// measured adds an error of 0.
struct Worst {
    double pitchPercent = 0.0;
    double length = 0.0;
    int pitched = 0;
    int timed = 0;
};

// Adds the tone to `worst` and prints its line unless quiet.
void Judge(const ToneCheck& t, int rate, bool quiet, Worst& worst)
{
    const bool pitched = t.measuredHz > 0.0;
    // Signed, so the printed line shows sharp or flat: 1004 Hz measured for 1000 asked gives +0.4
    // %.
    const double percent = pitched ? 100.0 * (t.measuredHz - t.asked.hz) / t.asked.hz : 0.0;
    const bool timed = t.hasStart && t.hasEnd;
    // The length is off by the difference of the two edge errors, so a shift common to both
    // cancels: a start 0.5 samples late and an end 1.2 late make the tone 0.7 too long.
    const double lengthError = timed ? t.endError - t.startError : 0.0;
    worst.pitchPercent = std::max(worst.pitchPercent, std::abs(percent));
    worst.length = std::max(worst.length, std::abs(lengthError));
    worst.pitched += pitched ? 1 : 0;
    worst.timed += timed ? 1 : 0;
    if (quiet)
        return;
    std::printf("%10.1f %5d %9.1f", Ms(static_cast<double>(t.asked.at), rate), t.asked.hz,
                Ms(static_cast<double>(t.askedEnd - t.asked.at), rate));
    if (pitched)
        std::printf(" %10.4f %+8.4f", t.measuredHz, percent);
    else
        std::printf(" %10s %8s", "-", "-");
    if (timed)
        std::printf(" %+8.3f\n", lengthError);
    else
        std::printf(" %8s\n", "-");
}

bool CheckAgainstTrace(const WavData& wav, const std::string& tracePath, bool quiet)
{
    std::ifstream in(tracePath);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A trace that cannot be opened reads as empty text and so yields no changes; the test for
    // empty tones below then fails the check.
    const std::vector<ToneChange> changes = ReadToneTrace(text, wav.sampleRate);
    const TimelineCheck check = CheckTimeline(FindEdges(wav.samples), changes, wav.sampleRate,
                                             static_cast<int64_t>(wav.samples.size()));
    if (!quiet)
        std::printf("%10s %5s %9s %10s %8s %8s\n", "at ms", "Hz", "ms", "measured", "error %", "len err");
    Worst worst;
    for (const ToneCheck& t : check.tones)
        Judge(t, wav.sampleRate, quiet, worst);
    std::printf("tones %zu; pitch measured on %d, worst error %.4f %%; length measured on %d, worst error %.3f samples\n",
                check.tones.size(), worst.pitched, worst.pitchPercent, worst.timed, worst.length);
    std::printf("edges matched %d, missing %d, extra %d; worst edge error %.3f samples; common lag %.3f samples\n",
                check.matched, check.missing, check.extra, check.worstEdge, check.lag);
    // Limits are inclusive, so exactly 0.5 % or one sample still passes. Without the last
    // condition, a silent recording and an empty trace would agree and pass with nothing measured.
    return check.missing == 0 && check.extra == 0 && worst.pitchPercent <= MaxPitchErrorPercent &&
           worst.length <= MaxLengthError && !check.tones.empty();
}

}  // namespace

int main(int argc, char** argv)
{
    // Exactly one argument selects listing; with more, --trace must come second and be followed by
    // its file.
    if (argc != 2 && !(argc >= 4 && std::string(argv[2]) == "--trace")) {
        std::fprintf(stderr, "usage: wavcheck FILE.wav [--trace TRACE [--quiet]]\n");
        return 2;
    }
    WavData wav;
    std::string error;
    if (!ReadWav(argv[1], wav, error)) {
        std::fprintf(stderr, "wavcheck: %s: %s\n", argv[1], error.c_str());
        return 2;
    }
    if (argc == 2) {
        ListTones(wav);
        return 0;
    }
    const bool quiet = argc >= 5 && std::string(argv[4]) == "--quiet";
    return CheckAgainstTrace(wav, argv[3], quiet) ? 0 : 1;
}
