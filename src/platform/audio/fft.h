// A plain radix-2 FFT, enough for building the speaker's step table once at
// start-up and for the tests that look at the speaker's spectrum.
#pragma once

#include <complex>
#include <vector>

// In place; the size must be a power of two. The inverse is scaled by 1/n.
void Fft(std::vector<std::complex<double>>& data, bool inverse);
