// Measures what a speaker recording holds: where its square-wave edges lie
// (to a fraction of a sample), the tones they make up, and how far they are
// from a timeline of tone changes. Works on any 16-bit mono recording of a
// band-limited square wave; knows nothing of how it was made.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Edge {
    double at;    // sample position of the edge's centre
    double rise;  // signed height, in sample units
};

// Edges are the sharp steps; slow drift (a high-pass tail) and ringing are not.
std::vector<Edge> FindEdges(const std::vector<int16_t>& samples);

// A run of edges spaced by one steady half-period.
struct Tone {
    double start = 0.0;  // first edge
    double end = 0.0;    // last edge
    double hz = 0.0;     // 0 with fewer than two steady half-periods
    int edges = 0;
};

// Tones in order. A silence (no edge for 25 ms) or a change of spacing ends
// one; a tone that changes pitch without a break shows as two.
std::vector<Tone> SplitTones(const std::vector<Edge>& edges, int rate);

// A tone change: from sample `at` on the speaker sounds `hz` (0 = silent).
struct ToneChange {
    int64_t at;
    int hz;
};

// The edges an ideal speaker makes for these changes, rise in units of the
// amplitude: a tone starts rising at its sample, keeps its phase through a
// change of pitch, and falls back to the centre line when silenced. Nothing
// after the last change.
std::vector<Edge> IdealEdges(const std::vector<ToneChange>& changes, int rate);

// Reads "T tone HZ" and "T silent" lines (T in ms); other lines are skipped.
std::vector<ToneChange> ReadToneTrace(const std::string& text, int rate);

// How one asked tone came out.
struct ToneCheck {
    ToneChange asked;
    int64_t askedEnd = 0;
    int flips = 0;            // edges matched inside the tone
    double measuredHz = 0.0;  // from the spacing of its flips; 0 with fewer than 2
    bool hasStart = false;    // the start and end are edges only where the
    bool hasEnd = false;      // level changes there
    double startError = 0.0;  // samples, after taking off the common lag
    double endError = 0.0;
};

// A recording against the timeline it should follow.
struct TimelineCheck {
    double lag = 0.0;        // the recording's common lag behind the stamps, samples
    int matched = 0;
    int missing = 0;         // ideal edges not found
    int crowded = 0;         // ideal edges too close to another to place
    int extra = 0;           // found edges where none should be
    double worstEdge = 0.0;  // largest |error| of a matched edge, samples
    std::vector<ToneCheck> tones;
};

// Edges too close to the end of a recording of `recorded` samples to be
// seen whole (the program ended) are left out of the count.
TimelineCheck CheckTimeline(const std::vector<Edge>& found, const std::vector<ToneChange>& changes, int rate,
                            int64_t recorded = INT64_MAX);
