/*
 * Builds a sound as mono float samples by adding its tones into one buffer at their start times.
 * Synthesise sizes the buffer to the latest tone end, then AddTone runs each tone sample by sample
 * through oscillator, noise mix, low-pass, tremolo, envelope and gain. Overlapping tones simply
 * sum, so the result may pass 1 and the caller has to level it. The noise is seeded, so equal
 * input gives equal samples.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
constexpr double Pi = 3.14159265358979323846;

// A small fixed noise source (xorshift), so a sound is identical from run to run.
class Noise {
public:
    // Xorshift never leaves zero, so a zero seed is swapped for another value.
    explicit Noise(std::uint32_t seed) : state(seed == 0 ? 0x9e3779b9u : seed) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the 32-bit state onto -1 to 1.
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state;
};

// Squares, saws and triangles as sums of their harmonics up to HighestHz: a wave drawn with
// sharp corners has harmonics past half the sample rate, which fold back as tones that belong to
// nothing (the coin tick's images were 32 dB under it). Summed, nothing folds.
constexpr double HighestHz = 20000.0;

double Harmonics(Wave wave, double phase, double hz, int sampleRate) {
    // A 440 Hz wave at 48000 samples a second gets 45 harmonics, as 20000 / 440 is 45.45. A pitch
    // above the limit gets none and is silent.
    const int count = static_cast<int>(std::min(HighestHz, 0.5 * sampleRate - 1.0) / std::max(hz, 1.0));
    const double c1 = std::cos(2.0 * Pi * phase);
    const double s1 = std::sin(2.0 * Pi * phase);
    double c = c1;
    double s = s1;
    double sum = 0.0;
    for (int k = 1; k <= count; ++k) {
        switch (wave) {
            case Wave::Square:
                if (k % 2 == 1) {
                    sum += s / k;
                }
                break;
            case Wave::Saw: sum -= s / k; break;
            case Wave::Triangle:
                if (k % 2 == 1) {
                    sum += c / (static_cast<double>(k) * k);
                }
                break;
            default: break;
        }
        // Steps from harmonic k to k + 1 with the angle-sum formulas, which spares a sin and cos
        // call per harmonic. The new cosine waits in nextC because the sine still needs the old
        // one.
        const double nextC = c * c1 - s * s1;
        s = s * c1 + c * s1;
        c = nextC;
    }
    switch (wave) {
        case Wave::Square: return sum * 4.0 / Pi * 0.7;  // squares sound louder than their peak
        case Wave::Saw: return sum * 2.0 / Pi * 0.8;
        case Wave::Triangle: return sum * 8.0 / (Pi * Pi);
        default: return 0.0;
    }
}

float Oscillator(Wave wave, double phase, double hz, int sampleRate, Noise& noise) {
    switch (wave) {
        case Wave::Sine: return static_cast<float>(std::sin(2.0 * Pi * phase));
        case Wave::Triangle:
        case Wave::Square:
        case Wave::Saw: return static_cast<float>(Harmonics(wave, phase, hz, sampleRate));
        case Wave::Noise: return noise.Next();
    }
    return 0.0f;
}

// Linear rise, squared fall: halfway through the release the level is 0.25. When attack and
// release overlap, the two multiply.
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
    // Start and length are rounded separately, just as Synthesise does when sizing the buffer;
    // rounding their sum instead could put the last sample past its end.
    const int first = static_cast<int>(std::lround(tone.at * sampleRate));
    const int count = static_cast<int>(std::lround(tone.seconds * sampleRate));
    Noise noise(seed);
    // The pitch glides by equal ratios: from 200 to 800 Hz the ratio is 4 and the midpoint is 400
    // Hz. If either pitch is not positive, the ratio is 1 and the tone stays at startHz.
    const double ratio = tone.startHz > 0.0f && tone.endHz > 0.0f ? tone.endHz / tone.startHz : 1.0;
    // Without a low-pass the factor is 1 and both filter stages pass the sample through unchanged.
    const double smoothing =
        tone.lowpassHz > 0.0f ? 1.0 - std::exp(-2.0 * Pi * tone.lowpassHz / sampleRate) : 1.0;
    double phase = 0.0;
    double filtered = 0.0;
    double filtered2 = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // Dividing by count - 1 lets the last sample land on endHz; a single sample would divide
        // by zero.
        const double progress = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
        double hz = tone.startHz * std::pow(ratio, progress);
        if (tone.vibratoDepth > 0.0f) {
            hz *= 1.0 + tone.vibratoDepth * std::sin(2.0 * Pi * tone.vibratoHz * t);
        }
        float x = Oscillator(tone.wave, phase, hz, sampleRate, noise);
        if (tone.noise > 0.0f && tone.wave != Wave::Noise) {
            x = x * (1.0f - tone.noise) + noise.Next() * tone.noise;
        }
        // Two one-pole stages: 12 dB an octave, so filtered noise and bright waves lose their fizz.
        filtered += smoothing * (x - filtered);
        filtered2 += smoothing * (filtered - filtered2);
        double swell = 1.0;
        if (tone.tremoloDepth > 0.0f) {
            // A depth of 0.4 swings the level between 1 and 0.6, starting at 1.
            swell = 1.0 - tone.tremoloDepth * 0.5 * (1.0 - std::cos(2.0 * Pi * tone.tremoloHz * t));
        }
        out[static_cast<size_t>(first + i)] +=
            static_cast<float>(filtered2 * swell) * Envelope(tone, t) * tone.gain;
        // Phase is summed step by step, not taken as hz * t, so a changing pitch bends the wave
        // without jumps. Only the fraction is kept.
        phase += hz / sampleRate;
        phase -= std::floor(phase);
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
        // Moves on after every tone, noisy or not, so neighbouring tones draw different noise.
        // Inserting a tone changes the noise of those after it.
        seed = seed * 1664525u + 1013904223u;
    }
    return out;
}
