// Measuring a speaker recording's edges and tones.
#include "tone_scan.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

// Finds the steps in a sampled square wave and measures tones from their times. FindEdges picks
// the steep places and gives each a time finer than one sample; SplitTones groups such edges by
// even spacing. For a check, ReadToneTrace and IdealEdges work out where edges were due, and
// CheckTimeline takes out the common lag, pairs found with ideal edges and measures each tone from
// the pairs. Edge lists must be in rising time order, because the nearest edge is found by binary
// search.
constexpr double PeakShare = 0.35;   // of the steepest step: weaker is ringing
constexpr int MinSpacing = 12;       // samples between two edges at least
constexpr int CentreBefore = 4;      // the window whose centroid places an edge
constexpr int CentreAfter = 8;
// Half a period of 20 Hz, since a square wave has two edges per period. At 44100 samples a second
// this is 1102.5 samples.
constexpr double MaxHalfPeriodMs = 25.0;   // 20 Hz: a longer gap is silence
constexpr double SpacingTolerance = 0.02;

// Gives 0 beyond the ends, so windows around an edge near the start or end of the recording need
// no bounds of their own.
double Step(const std::vector<int16_t>& s, long n)
{
    if (n < 1 || n >= static_cast<long>(s.size()))
        return 0.0;
    return static_cast<double>(s[n]) - s[n - 1];
}

// Averages from up to but not including to. The clamping leaves at least one sample in the range,
// so the division holds, but the recording itself must not be empty.
double Mean(const std::vector<int16_t>& s, long from, long to)
{
    from = std::clamp(from, 0L, static_cast<long>(s.size()) - 1);
    to = std::clamp(to, from + 1, static_cast<long>(s.size()));
    double sum = 0.0;
    for (long n = from; n < to; ++n)
        sum += s[n];
    return sum / static_cast<double>(to - from);
}

// The centroid of the step's slope: the sharp part dominates it, and the
// lag it reports is the same for every edge of the same shape.
Edge Measure(const std::vector<int16_t>& s, long peak)
{
    double weight = 0.0;
    double moment = 0.0;
    const double sign = Step(s, peak) > 0 ? 1.0 : -1.0;
    for (long n = peak - CentreBefore; n <= peak + CentreAfter; ++n) {
        // Steps against the edge's direction count as 0, so ringing cannot pull the centroid or
        // cancel the weight. The peak lies inside the window and has a nonzero step, which keeps
        // the weight above 0.
        const double d = std::max(0.0, sign * Step(s, n));
        weight += d;
        // Step n happens between samples n - 1 and n, hence the half: a single clean jump from
        // sample 99 to sample 100 is placed at 99.5.
        moment += d * (static_cast<double>(n) - 0.5);
    }
    // Compares the level after the edge with the level before it, leaving out the slope between.
    // MatchEdges uses the sign to tell rising from falling.
    const double rise = Mean(s, peak + 8, peak + 14) - Mean(s, peak - 8, peak - 4);
    return {moment / weight, rise};
}

bool IsPeak(const std::vector<int16_t>& s, long n, double threshold)
{
    const double d = std::abs(Step(s, n));
    if (d < threshold)
        return false;
    for (long m = n - MinSpacing; m <= n + MinSpacing; ++m) {
        const double other = std::abs(Step(s, m));
        // Of equally steep steps within the spacing the earliest wins, so a straight ramp gives
        // one edge instead of several or none.
        if (other > d || (other == d && m < n))
            return false;
    }
    return true;
}

}  // namespace

std::vector<Edge> FindEdges(const std::vector<int16_t>& samples)
{
    double steepest = 0.0;
    for (long n = 1; n < static_cast<long>(samples.size()); ++n)
        steepest = std::max(steepest, std::abs(Step(samples, n)));
    std::vector<Edge> edges;
    if (steepest < 64.0)   // nothing but rounding noise
        return edges;
    // Relative to the recording's own steepest step, so loudness does not matter: a steepest step
    // of 10000 sets the bar at 3500.
    const double threshold = PeakShare * steepest;
    for (long n = 1; n < static_cast<long>(samples.size()); ++n)
        if (IsPeak(samples, n, threshold))
            edges.push_back(Measure(samples, n));
    return edges;
}

namespace {

// Least-squares slope of times against their index: the mean spacing.
double Spacing(const std::vector<double>& times)
{
    const double n = static_cast<double>(times.size());
    double sumK = 0.0, sumT = 0.0, sumKK = 0.0, sumKT = 0.0;
    for (size_t k = 0; k < times.size(); ++k) {
        const double kd = static_cast<double>(k);
        sumK += kd;
        sumT += times[k];
        sumKK += kd * kd;
        sumKT += kd * times[k];
    }
    // Needs at least two times, as one would make the divisor 0. Times 0, 10, 20 give (3 * 50 - 3
    // * 30) / (3 * 5 - 3 * 3) = 60 / 6 = 10.
    return (n * sumKT - sumK * sumT) / (n * sumKK - sumK * sumK);
}

// The extra sample allows for timing error on short gaps, where 2 % would be too little: a half
// period of 50 accepts gaps from 48 to 52.
bool Fits(double gap, double half)
{
    return std::abs(gap - half) <= SpacingTolerance * half + 1.0;
}

}  // namespace

std::vector<Tone> SplitTones(const std::vector<Edge>& edges, int rate)
{
    const double silence = MaxHalfPeriodMs * rate / 1000.0;
    std::vector<Tone> tones;
    size_t i = 0;
    while (i < edges.size()) {
        std::vector<double> steady{edges[i].at};
        size_t j = i + 1;
        double half = 0.0;
        // The first gap sets the half period and later gaps are compared with it, not with a
        // running mean, so a slow drift cannot carry the tone along.
        for (; j < edges.size() && edges[j].at - edges[j - 1].at <= silence; ++j) {
            const double gap = edges[j].at - edges[j - 1].at;
            if (half == 0.0)
                half = gap;
            else if (!Fits(gap, half))
                break;
            steady.push_back(edges[j].at);
        }
        // An edge that breaks the spacing closes this tone; unless silence
        // follows it, it also opens the next.
        const bool broken = j < edges.size() && edges[j].at - edges[j - 1].at <= silence;
        Tone tone;
        tone.start = steady.front();
        tone.end = broken ? edges[j].at : steady.back();
        tone.edges = static_cast<int>(steady.size()) + (broken ? 1 : 0);
        // Two edges give only one gap, which nothing confirms, so pitch needs three. A spacing of
        // 50 samples at 44100 a second is 441 Hz.
        if (steady.size() >= 3)
            tone.hz = rate / (2.0 * Spacing(steady));
        tones.push_back(tone);
        const bool opensNext = broken && j + 1 < edges.size() && edges[j + 1].at - edges[j].at <= silence;
        // A closing edge with silence after it is skipped, or it would show up again as a tone of
        // its own. Edges at 0, 50, 100, 150 and 170, then silence, make one tone ending at 170. In
        // the other cases j is the next tone's first edge; it is past i, so the loop moves on.
        i = broken && !opensNext ? j + 1 : j;
    }
    return tones;
}

namespace {

// Joins edges at the same instant and drops them if they cancel: a tone started and stopped at one
// stamp gives +1 and -1, thus no edge.
void Emit(std::vector<Edge>& edges, double at, double rise)
{
    if (!edges.empty() && edges.back().at == at) {
        edges.back().rise += rise;
        if (edges.back().rise == 0.0)
            edges.pop_back();
        return;
    }
    edges.push_back({at, rise});
}

}  // namespace

std::vector<Edge> IdealEdges(const std::vector<ToneChange>& changes, int rate)
{
    std::vector<Edge> edges;
    int hz = 0;
    // 0 is silence, 1 and -1 are the two halves of the wave; next is the time of the coming flip
    // and means something only while level is not 0.
    int level = 0;
    double half = 0.0;
    double next = 0.0;
    for (const ToneChange& c : changes) {
        const double at = static_cast<double>(c.at);
        // Plays the old tone up to the change, which needs changes in time order. A flip due
        // exactly at the change is left for the code below: a stop drops it, a new pitch keeps it.
        for (; level != 0 && next < at; next += half) {
            Emit(edges, next, -2.0 * level);
            level = -level;
        }
        // Asking for the pitch already sounding must not restart the wave, so phase and next flip
        // stay as they are.
        if (c.hz == hz)
            continue;
        const double newHalf = c.hz == 0 ? 0.0 : rate / (2.0 * c.hz);
        if (c.hz == 0) {
            Emit(edges, at, -level);
            level = 0;
        } else if (hz == 0) {
            Emit(edges, at, 1.0);
            level = 1;
            next = at + newHalf;
        } else {
            // A change of pitch keeps the share of the half period still to run: with 20 of 50
            // samples left and a new half period of 25, the next flip comes after 10.
            next = at + (next - at) / half * newHalf;
        }
        hz = c.hz;
        half = newHalf;
    }
    return edges;
}

std::vector<ToneChange> ReadToneTrace(const std::string& text, int rate)
{
    std::vector<ToneChange> changes;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        double ms = 0.0;
        std::string what;
        // Lines that do not begin with a number and a word are passed over, so other trace lines
        // may stand between the tone changes.
        if (!(words >> ms >> what))
            continue;
        // Stamps are rounded to whole samples: 10 ms at 44100 a second is sample 441.
        const auto at = static_cast<int64_t>(std::llround(ms * rate / 1000.0));
        int hz = 0;
        if (what == "tone" && words >> hz)
            changes.push_back({at, hz});
        else if (what == "silent")
            changes.push_back({at, 0});
    }
    return changes;
}

namespace {

constexpr double LagSearch = 16.0;    // samples: how far behind a stamp an edge may show
constexpr double MatchWindow = 2.0;   // samples around the lagging ideal position

// Index of the edge nearest to `at`, or -1 when there are none.
long Nearest(const std::vector<Edge>& edges, double at)
{
    if (edges.empty())
        return -1;
    auto it = std::lower_bound(edges.begin(), edges.end(), at,
                               [](const Edge& e, double t) { return e.at < t; });
    long i = it - edges.begin();
    // Steps back when the search ran off the end or the edge before is strictly nearer; at equal
    // distance the later edge is taken.
    if (i == static_cast<long>(edges.size()) || (i > 0 && at - edges[i - 1].at < edges[i].at - at))
        --i;
    return i;
}

double CommonLag(const std::vector<Edge>& found, const std::vector<Edge>& ideal)
{
    std::vector<double> lags;
    for (const Edge& e : found) {
        // Looking from the middle of the search range accepts lags from 0 to 16 samples. A found
        // edge at 105 looks near 97, meets the ideal one at 100 and gives a lag of 5.
        const long i = Nearest(ideal, e.at - LagSearch / 2);
        if (i >= 0 && std::abs(e.at - ideal[i].at - LagSearch / 2) <= LagSearch / 2)
            lags.push_back(e.at - ideal[i].at);
    }
    if (lags.empty())
        return 0.0;
    // The median, so that a few edges paired with the wrong neighbour do not shift the lag as they
    // would shift a mean.
    std::nth_element(lags.begin(), lags.begin() + lags.size() / 2, lags.end());
    return lags[lags.size() / 2];
}

// Edges so close that their slopes overlap blur into one step without a
// single time: a tone stopped a few samples after a flip, say.
constexpr double CrowdedWithin = 2 * MinSpacing;

std::vector<bool> Crowded(const std::vector<Edge>& ideal)
{
    std::vector<bool> crowded(ideal.size(), false);
    for (size_t i = 1; i < ideal.size(); ++i)
        if (ideal[i].at - ideal[i - 1].at < CrowdedWithin)
            crowded[i] = crowded[i - 1] = true;
    return crowded;
}

// For each ideal edge, the error of its found edge (NaN when none, or when
// the edge is crowded; a found step at a crowded place is neither missing
// nor extra).
std::vector<double> MatchEdges(const std::vector<Edge>& found, const std::vector<Edge>& ideal,
                               double lag, TimelineCheck& check)
{
    std::vector<double> errors(ideal.size(), NAN);
    std::vector<bool> used(found.size(), false);
    const std::vector<bool> crowded = Crowded(ideal);
    int accounted = 0;
    for (size_t i = 0; i < ideal.size(); ++i) {
        const long f = Nearest(found, ideal[i].at + lag);
        const bool near = f >= 0 && std::abs(found[f].at - ideal[i].at - lag) <= CrowdedWithin;
        // A crowded edge gets no error value, but it claims a step found near it, so that step is
        // not counted as extra. Several crowded edges may share one step, which is accounted for
        // once.
        if (crowded[i]) {
            ++check.crowded;
            if (near && !used[f])
                ++accounted;
            if (near)
                used[f] = true;
            continue;
        }
        // One found edge serves one ideal edge, and both must go the same way, or a flip could be
        // paired with its neighbour.
        if (!near || used[f] || (found[f].rise > 0) != (ideal[i].rise > 0))
            continue;
        const double error = found[f].at - ideal[i].at - lag;
        if (std::abs(error) > MatchWindow)
            continue;
        used[f] = true;
        errors[i] = error;
        ++check.matched;
        check.worstEdge = std::max(check.worstEdge, std::abs(error));
    }
    // With 10 ideal edges, 7 matched and 2 crowded, 1 is missing; with 9 found and 1 of them
    // accounted for at a crowded place, 1 is extra.
    check.missing = static_cast<int>(ideal.size()) - check.matched - check.crowded;
    check.extra = static_cast<int>(found.size()) - check.matched - accounted;
    return errors;
}

ToneCheck CheckTone(const ToneChange& asked, int64_t end, const std::vector<Edge>& ideal,
                    const std::vector<double>& errors, int rate)
{
    ToneCheck tone;
    tone.asked = asked;
    tone.askedEnd = end;
    std::vector<double> flips;
    for (size_t i = 0; i < ideal.size(); ++i) {
        const double at = ideal[i].at;
        if (at < static_cast<double>(asked.at) || at > static_cast<double>(end) || std::isnan(errors[i]))
            continue;
        // Exact comparison works because IdealEdges places starts and stops at the same
        // whole-sample stamps, converted in the same way.
        if (at == static_cast<double>(asked.at)) {
            tone.hasStart = true;
            tone.startError = errors[i];
        } else if (at == static_cast<double>(end)) {
            tone.hasEnd = true;
            tone.endError = errors[i];
        } else {
            // The measured time less the common lag. Only flips inside the tone give its pitch, as
            // the last stretch before the end may be shorter than a half period.
            flips.push_back(at + errors[i]);
        }
    }
    tone.flips = static_cast<int>(flips.size());
    if (flips.size() >= 2)
        tone.measuredHz = rate / (2.0 * Spacing(flips));
    return tone;
}

}  // namespace

TimelineCheck CheckTimeline(const std::vector<Edge>& found, const std::vector<ToneChange>& changes, int rate,
                            int64_t recorded)
{
    TimelineCheck check;
    std::vector<Edge> ideal = IdealEdges(changes, rate);
    // An edge may show up to 16 samples late, so those due in the last 16 may lie beyond the
    // recording and are not expected. Of 44100 samples, ideal edges from 44084 on are dropped.
    const double seen = static_cast<double>(recorded) - LagSearch;
    while (!ideal.empty() && ideal.back().at >= seen)
        ideal.pop_back();
    // The lag must be known before matching, since the match window of 2 samples is narrower than
    // the lag can be.
    check.lag = CommonLag(found, ideal);
    const std::vector<double> errors = MatchEdges(found, ideal, check.lag, check);
    int hz = 0;
    for (size_t i = 0; i < changes.size(); ++i) {
        if (changes[i].hz == hz)
            continue;   // the same pitch again goes on sounding
        hz = changes[i].hz;
        if (hz == 0)
            continue;
        size_t next = i + 1;
        // Repeats of the same pitch belong to this tone; it ends at the first change to another
        // pitch or to silence.
        while (next < changes.size() && changes[next].hz == hz)
            ++next;
        // A tone still sounding at the last change has no known end and is left out of the list.
        if (next < changes.size())
            check.tones.push_back(CheckTone(changes[i], changes[next].at, ideal, errors, rate));
    }
    return check;
}
