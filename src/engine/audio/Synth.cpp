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

float Oscillator(Wave wave, double phase, Noise& noise) {
    switch (wave) {
        case Wave::Sine: return static_cast<float>(std::sin(2.0 * Pi * phase));
        case Wave::Triangle: return static_cast<float>(4.0 * std::abs(phase - 0.5) - 1.0);
        case Wave::Square: return phase < 0.5 ? 0.7f : -0.7f;  // squares sound louder than their peak
        case Wave::Saw: return static_cast<float>(2.0 * phase - 1.0) * 0.8f;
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
    double phase = 0.0;
    double filtered = 0.0;
    double filtered2 = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double progress = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
        double hz = tone.startHz * std::pow(ratio, progress);
        if (tone.vibratoDepth > 0.0f) {
            hz *= 1.0 + tone.vibratoDepth * std::sin(2.0 * Pi * tone.vibratoHz * t);
        }
        float x = Oscillator(tone.wave, phase, noise);
        if (tone.noise > 0.0f && tone.wave != Wave::Noise) {
            x = x * (1.0f - tone.noise) + noise.Next() * tone.noise;
        }
        // Two one-pole stages: 12 dB an octave, so filtered noise and bright waves lose their fizz.
        filtered += smoothing * (x - filtered);
        filtered2 += smoothing * (filtered - filtered2);
        out[static_cast<size_t>(first + i)] += static_cast<float>(filtered2) * Envelope(tone, t) * tone.gain;
        phase += hz / sampleRate;
        phase -= std::floor(phase);
    }
}
}  // namespace

std::vector<float> Synthesise(const std::vector<Tone>& tones, int sampleRate) {
    size_t length = 0;
    for (const Tone& tone : tones) {
        const auto end = static_cast<size_t>(std::lround(tone.at * sampleRate) + std::lround(tone.seconds * sampleRate));
        length = std::max(length, end);
    }
    std::vector<float> out(length, 0.0f);
    std::uint32_t seed = 12345;
    for (const Tone& tone : tones) {
        AddTone(tone, sampleRate, seed, out);
        seed = seed * 1664525u + 1013904223u;
    }
    return out;
}
