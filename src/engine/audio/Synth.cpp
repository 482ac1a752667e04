#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
constexpr double Pi = 3.14159265358979323846;

// A small fixed noise source (xorshift), so a sound is identical from run to run.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed == 0 ? 0x9e3779b9u : seed) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state;
};

// Squares, saws and triangles as sums of their harmonics up to HighestHz: a wave drawn with
// sharp corners has harmonics past half the sample rate, which fold back as tones that belong to
// nothing (the coin tick's images were 32 dB under it). Summed, nothing folds.
constexpr double HighestHz = 20000.0;

// The oscillator's place in its cycle as a unit phasor (cos, sin): turned by a fixed step while
// the pitch holds, it spares two trigonometric calls a sample.
struct Phasor {
    double c = 1.0;
    double s = 0.0;
};

double Harmonics(Wave wave, const Phasor& at, double hz, double highestHz) {
    int count = static_cast<int>(highestHz / std::max(hz, 1.0));
    if (wave == Wave::Triangle) {
        count = std::min(count, 63);  // its harmonics fall 12 dB an octave: past the 63rd, under -70 dB
    }
    const double c1 = at.c;
    const double s1 = at.s;
    double c = c1;
    double s = s1;
    double sum = 0.0;
    if (wave == Wave::Saw) {
        for (int k = 1; k <= count; ++k) {
            sum -= s / k;
            const double nextC = c * c1 - s * s1;
            s = s * c1 + c * s1;
            c = nextC;
        }
        return sum * 2.0 / Pi * 0.8;
    }
    // Odd harmonics only: the rotation steps two at a time.
    const double c2 = c1 * c1 - s1 * s1;
    const double s2 = 2.0 * s1 * c1;
    for (int k = 1; k <= count; k += 2) {
        sum += wave == Wave::Square ? s / k : c / (static_cast<double>(k) * k);
        const double nextC = c * c2 - s * s2;
        s = s * c2 + c * s2;
        c = nextC;
    }
    return wave == Wave::Square ? sum * 4.0 / Pi * 0.7  // squares sound louder than their peak
                                : sum * 8.0 / (Pi * Pi);
}

float Oscillator(Wave wave, const Phasor& phase, double hz, double highestHz, Noise& noise) {
    switch (wave) {
        case Wave::Sine: return static_cast<float>(phase.s);
        case Wave::Triangle:
        case Wave::Square:
        case Wave::Saw: return static_cast<float>(Harmonics(wave, phase, hz, highestHz));
        case Wave::Noise: return noise.Next();
    }
    return 0.0f;
}

float Envelope(const Tone& tone, double t) {
    double level = 1.0;
    if (tone.attack > 0.0f && t < tone.attack) {
        level = t / tone.attack;
    }
    const double untilEnd = tone.seconds - t;
    if (tone.release > 0.0f && untilEnd < tone.release) {
        const double x = std::max(0.0, untilEnd / tone.release);
        level *= x * x;  // a squared ramp falls off like a struck thing
    }
    return static_cast<float>(level);
}

void AddTone(const Tone& tone, int sampleRate, std::uint32_t seed, std::vector<float>& out) {
    const int first = static_cast<int>(std::lround(tone.at * sampleRate));
    const int count = static_cast<int>(std::lround(tone.seconds * sampleRate));
    Noise noise(seed);
    const double ratio = tone.startHz > 0.0f && tone.endHz > 0.0f ? tone.endHz / tone.startHz : 1.0;
    const double smoothing =
        tone.lowpassHz > 0.0f ? 1.0 - std::exp(-2.0 * Pi * tone.lowpassHz / sampleRate) : 1.0;
    // Harmonics the tone's own low-pass takes down by 30 dB and more are not worth their sum.
    const double highestHz = std::min({HighestHz, 0.5 * sampleRate - 1.0,
                                       tone.lowpassHz > 0.0f ? 6.0 * tone.lowpassHz : HighestHz});
    Phasor phase;
    double stepHz = -1.0;
    Phasor step;
    Phasor swellAt;
    const Phasor swellStep{std::cos(2.0 * Pi * tone.tremoloHz / sampleRate), std::sin(2.0 * Pi * tone.tremoloHz / sampleRate)};
    double filtered = 0.0;
    double filtered2 = 0.0;
    // The sweep is exponential: one constant ratio from each sample to the next.
    const double stepRatio = count > 1 ? std::pow(ratio, 1.0 / (count - 1)) : 1.0;
    double sweptHz = tone.startHz;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        double hz = sweptHz;
        sweptHz *= stepRatio;
        if (tone.vibratoDepth > 0.0f) {
            hz *= 1.0 + tone.vibratoDepth * std::sin(2.0 * Pi * tone.vibratoHz * t);
        }
        float x = Oscillator(tone.wave, phase, hz, highestHz, noise);
        if (tone.noise > 0.0f && tone.wave != Wave::Noise) {
            x = x * (1.0f - tone.noise) + noise.Next() * tone.noise;
        }
        // Two one-pole stages: 12 dB an octave, so filtered noise and bright waves lose their fizz.
        filtered += smoothing * (x - filtered);
        filtered2 += smoothing * (filtered - filtered2);
        double swell = 1.0;
        if (tone.tremoloDepth > 0.0f) {
            swell = 1.0 - tone.tremoloDepth * 0.5 * (1.0 - swellAt.c);
            const double c = swellAt.c * swellStep.c - swellAt.s * swellStep.s;
            swellAt.s = swellAt.s * swellStep.c + swellAt.c * swellStep.s;
            swellAt.c = c;
        }
        out[static_cast<size_t>(first + i)] +=
            static_cast<float>(filtered2 * swell) * Envelope(tone, t) * tone.gain;
        if (hz != stepHz) {
            stepHz = hz;
            step = {std::cos(2.0 * Pi * hz / sampleRate), std::sin(2.0 * Pi * hz / sampleRate)};
        }
        const double c = phase.c * step.c - phase.s * step.s;
        phase.s = phase.s * step.c + phase.c * step.s;
        phase.c = c;
        if (i % 256 == 255) {
            // Rounding would let the phasor drift off the unit circle over a long note.
            const double length = std::sqrt(phase.c * phase.c + phase.s * phase.s);
            phase.c /= length;
            phase.s /= length;
        }
    }
}
}  // namespace

std::vector<float> Synthesise(const std::vector<Tone>& tones, int sampleRate, std::uint32_t noiseSeed) {
    size_t length = 0;
    for (const Tone& tone : tones) {
        const auto end = static_cast<size_t>(std::lround(tone.at * sampleRate) + std::lround(tone.seconds * sampleRate));
        length = std::max(length, end);
    }
    std::vector<float> out(length, 0.0f);
    std::uint32_t seed = noiseSeed;
    for (const Tone& tone : tones) {
        AddTone(tone, sampleRate, seed, out);
        seed = seed * 1664525u + 1013904223u;
    }
    return out;
}
