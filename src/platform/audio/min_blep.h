// The band-limited step that every edge of the speaker is drawn with.
//
// A windowed sinc (cut-off 18 kHz at 48 kHz) made minimum-phase and summed
// into a step that rises from 0 to 1. Minimum phase keeps it causal: an edge
// touches no sample before its own time, so a tone change posted for the
// very next sample to render is still drawn exactly, and nothing rings
// ahead of a tone's start. The price is a fixed delay: every edge's centre
// lies 4.7 samples (0.1 ms) after its stamp, the same for all of them, so
// pitch and lengths stay exact.
#pragma once

constexpr int BlepSamples = 32;        // an edge settles within this many samples
constexpr int BlepOversampling = 64;   // table points per sample

// The step's value x samples after the edge, 0 <= x; 1 from BlepSamples on.
double BlepStep(double x);
