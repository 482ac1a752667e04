#pragma once

#include <cstdint>
#include <vector>

// The game's sound effects are made here, once at start-up, from a few numbers each: no sample
// files. A sound is a list of tones mixed together; a tone is one oscillator (or noise) with a
// pitch sweep, an attack/release envelope, an optional vibrato and an optional low-pass filter.
enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct Tone {
    Wave wave = Wave::Sine;
    float startHz = 440.0f;
    float endHz = 440.0f;      // the pitch sweeps exponentially from startHz to endHz
    float at = 0.0f;           // seconds into the sound where this tone begins
    float seconds = 0.1f;
    float attack = 0.005f;     // linear rise, seconds
    float release = 0.05f;     // exponential-looking fall to silence at the tone's end, seconds
    float gain = 1.0f;
    float lowpassHz = 0.0f;    // two-pole low-pass; 0 leaves the tone as it is
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;  // in fractions of the pitch (0.02: two percent either way)
    float noise = 0.0f;         // share of white noise mixed into the oscillator, 0..1
    float tremoloHz = 0.0f;     // a slow swell of the level (water gurgling, a creak)
    float tremoloDepth = 0.0f;  // 0..1: how far the level dips
};

// Renders the tones into one mono buffer at `sampleRate`, as long as the last tone lasts. The
// noise comes from a fixed generator: the same tones and `noiseSeed` give the same samples on
// every run; another seed gives the same sound with other grain (a variant of it). Squares, saws
// and triangles are band-limited: nothing above 20 kHz, nothing folded back.
std::vector<float> Synthesise(const std::vector<Tone>& tones, int sampleRate, std::uint32_t noiseSeed = 12345);
