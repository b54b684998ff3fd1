// A plain radix-2 FFT.
#include "platform/audio/fft.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

void BitReverse(std::vector<std::complex<double>>& data)
{
    const size_t n = data.size();
    // j is i with its bits reversed, counted up from the top bit: the inner loop clears set bits
    // as a carry would. For n = 8, i = 1, 2, 3 gives j = 4, 2, 6.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        // Swaps each pair once; without the test the second visit would undo it.
        if (i < j)
            std::swap(data[i], data[j]);
    }
}

}  // namespace

void Fft(std::vector<std::complex<double>>& data, bool inverse)
{
    const size_t n = data.size();
    BitReverse(data);
    const double sign = inverse ? 1.0 : -1.0;
    // Each pass joins neighbouring transforms of len / 2 points into one of len, which needs the
    // bit-reversed order. Eight points take the passes 2, 4 and 8.
    for (size_t len = 2; len <= n; len <<= 1) {
        const double angle = sign * 2.0 * std::numbers::pi / static_cast<double>(len);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (size_t start = 0; start < n; start += len) {
            std::complex<double> w(1.0, 0.0);
            for (size_t k = 0; k < len / 2; ++k) {
                // Both values are read before either is overwritten, as the results go back into
                // the same two places.
                const std::complex<double> a = data[start + k];
                const std::complex<double> b = data[start + k + len / 2] * w;
                data[start + k] = a + b;
                data[start + k + len / 2] = a - b;
                w *= step;
            }
        }
    }
    if (inverse)
        for (auto& x : data)
            x /= static_cast<double>(n);
}
