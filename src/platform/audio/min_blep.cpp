// The band-limited step table, built once at start-up.
#include "platform/audio/min_blep.h"

#include "platform/audio/fft.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace {

using Spectrum = std::vector<std::complex<double>>;

constexpr int TablePoints = BlepSamples * BlepOversampling + 1;
constexpr int FftSize = 16384;       // ample padding keeps the cepstrum clean
constexpr double Cutoff = 0.375;     // of the sample rate: 18 kHz at 48 kHz

double Sinc(double x)
{
    if (x == 0.0)
        return 1.0;
    const double px = std::numbers::pi * x;
    return std::sin(px) / px;
}

// 4-term Blackman-Harris: its side lobes sit below what 16 bits can show.
double Window(int n, int length)
{
    const double t = 2.0 * std::numbers::pi * n / (length - 1);
    return 0.35875 - 0.48829 * std::cos(t) + 0.14128 * std::cos(2 * t) - 0.01168 * std::cos(3 * t);
}

Spectrum LinearPhaseImpulse()
{
    Spectrum h(FftSize);
    const double fc = Cutoff / BlepOversampling;
    const double centre = (TablePoints - 1) / 2.0;
    for (int n = 0; n < TablePoints; ++n)
        h[n] = 2.0 * fc * Sinc(2.0 * fc * (n - centre)) * Window(n, TablePoints);
    return h;
}

// Same magnitude response, all zeros moved inside the unit circle: the real
// cepstrum folded onto positive quefrencies.
Spectrum MinimumPhase(Spectrum h)
{
    Fft(h, false);
    for (auto& x : h)
        x = std::log(std::max(std::abs(x), 1e-9));
    Fft(h, true);
    for (int n = 1; n < FftSize / 2; ++n)
        h[n] *= 2.0;
    for (int n = FftSize / 2 + 1; n < FftSize; ++n)
        h[n] = 0.0;
    Fft(h, false);
    for (auto& x : h)
        x = std::exp(x);
    Fft(h, true);
    return h;
}

std::vector<double> BuildStep()
{
    const Spectrum h = MinimumPhase(LinearPhaseImpulse());
    std::vector<double> step(TablePoints);
    double sum = 0.0;
    for (int n = 0; n < TablePoints; ++n) {
        step[n] = sum + h[n].real() / 2.0;   // the integral up to point n
        sum += h[n].real();
    }
    for (double& s : step)
        s /= sum;
    step.back() = 1.0;
    return step;
}

}  // namespace

double BlepStep(double x)
{
    static const std::vector<double> table = BuildStep();
    const double pos = x * BlepOversampling;
    if (pos >= TablePoints - 1)
        return 1.0;
    const int i = static_cast<int>(pos);
    const double w = pos - i;
    return table[i] + w * (table[i + 1] - table[i]);
}
