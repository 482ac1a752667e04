/*
 * Measures loudness in LUFS and the energy a high-pass takes away. Measure filters each channel,
 * sums its energy in 100 ms steps, joins these into overlapping blocks and averages the blocks
 * that pass two gates. The Integrated functions differ in how they fetch a sample, which they pass
 * in as a lambda. HighPassLoss shares only the filter type and works on plain energy, without
 * weighting or gates.
 */
#include "engine/audio/Loudness.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double Pi = 3.14159265358979323846;

// Keeps the last two inputs and outputs, so each signal needs its own instance, fed in order.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double Step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// Divides everything by a0, which is why Step has no a0 term.
Biquad Normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
    Biquad q;
    q.b0 = b0 / a0;
    q.b1 = b1 / a0;
    q.b2 = b2 / a0;
    q.a1 = a1 / a0;
    q.a2 = a2 / a0;
    return q;
}

// The two stages of the K weighting from their analogue prototypes through the bilinear
// transform, so any rate works (at 48 kHz they are the coefficients BS.1770 prints): a +4 dB
// shelf above about 1.7 kHz (the head) and a high-pass near 38 Hz.
Biquad Shelf(int rate) {
    const double hz = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(Pi * hz / rate);
    const double vh = std::pow(10.0, gainDb / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return Normalised(vh + vb * k / q + k * k, 2.0 * (k * k - vh), vh - vb * k / q + k * k, a0, 2.0 * (k * k - 1.0),
                      1.0 - k / q + k * k);
}

Biquad KHighPass(int rate) {
    const double hz = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(Pi * hz / rate);
    const double a0 = 1.0 + k / q + k * k;
    // The feedback terms are divided by a0 here and the 1, -2, 1 is left unscaled, hence the 1.0
    // passed as a0.
    return Normalised(1.0, -2.0, 1.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0);
}

// A plain 12 dB/octave high-pass (RBJ), for what a small speaker leaves.
Biquad HighPass(int rate, double hz, double q) {
    const double w = 2.0 * Pi * hz / rate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    return Normalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

// Zero energy has no logarithm, so it maps to Silence.
double Lufs(double meanSquare) { return meanSquare > 0.0 ? -0.691 + 10.0 * std::log10(meanSquare) : Loudness::Silence; }

// `channel(i, c)`: sample i of channel c.
template <typename Sample>
double Measure(Sample channel, std::size_t frames, int channels, int rate) {
    const std::size_t step = static_cast<std::size_t>(rate) / 10;  // 100 ms: blocks of 400 ms overlap by 75 %
    // Less than one whole block, 19200 frames at 48 kHz, cannot be measured.
    if (frames < 4 * step) {
        return Loudness::Silence;
    }
    // A remainder shorter than 100 ms is left out.
    std::vector<double> steps((frames / step), 0.0);  // K-weighted energy of each 100 ms, channels summed
    for (int c = 0; c < channels; ++c) {
        Biquad shelf = Shelf(rate);
        Biquad low = KHighPass(rate);
        for (std::size_t i = 0; i < steps.size() * step; ++i) {
            const double y = low.Step(shelf.Step(channel(i, c)));
            steps[i / step] += y * y;
        }
    }
    std::vector<double> blocks;
    // One second gives 10 steps and so 7 blocks.
    for (std::size_t j = 0; j + 4 <= steps.size(); ++j) {
        blocks.push_back((steps[j] + steps[j + 1] + steps[j + 2] + steps[j + 3]) / static_cast<double>(4 * step));
    }
    // Averages energies, not decibels; 0 when no block passes.
    const auto gatedMean = [&](double gate) {
        double sum = 0.0;
        int n = 0;
        for (const double z : blocks) {
            if (Lufs(z) > gate) {
                sum += z;
                ++n;
            }
        }
        return n > 0 ? sum / n : 0.0;
    };
    const double ungated = gatedMean(-70.0);
    if (ungated <= 0.0) {
        return Loudness::Silence;
    }
    // The second gate lies 10 below the first mean: at -20, blocks of -30 or less drop out, so
    // pauses do not pull the result down.
    return Lufs(gatedMean(Lufs(ungated) - 10.0));
}
}  // namespace

namespace Loudness {
double Integrated(const float* stereo, std::size_t frames, int sampleRate) {
    return Measure([&](std::size_t i, int c) { return static_cast<double>(stereo[2 * i + static_cast<std::size_t>(c)]); },
                   frames, 2, sampleRate);
}

double Integrated(const std::vector<std::int16_t>& stereo, int sampleRate) {
    return Measure([&](std::size_t i, int c) { return stereo[2 * i + static_cast<std::size_t>(c)] / 32768.0; },
                   stereo.size() / 2, 2, sampleRate);
}

double IntegratedMono(const std::vector<float>& mono, int sampleRate) {
    // Counts the one signal as two equal channels, about 3 dB more than a single one, to compare
    // with stereo.
    return Measure([&](std::size_t i, int) { return static_cast<double>(mono[i]); }, mono.size(), 2, sampleRate);
}

double HighPassLoss(const std::vector<float>& mono, int sampleRate, double hz) {
    // This q makes the filter 3 dB down at hz.
    Biquad filter = HighPass(sampleRate, hz, std::sqrt(0.5));
    double before = 0.0;
    double after = 0.0;
    for (const float x : mono) {
        const double y = filter.Step(x);
        before += static_cast<double>(x) * x;
        after += y * y;
    }
    // Half the energy left gives about 3 dB; 200 stands for nothing left, empty input included.
    return after > 0.0 ? 10.0 * std::log10(before / after) : 200.0;
}
}  // namespace Loudness
