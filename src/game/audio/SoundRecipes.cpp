/*
 * Fills in Tone and SoundDef values from a few parameters, with release times set as a share of
 * the tone's length so that short and long sounds fade in proportion. The SoundDef helpers take a
 * row by value and return it changed, so they can be wrapped around a row as it is written.
 */
#include "game/audio/SoundRecipes.h"

namespace {
// Squares and saws are softened: their raw edges buzz in the ear next to the music.
float Softened(Wave wave) { return wave == Wave::Square || wave == Wave::Saw ? 5000.0f : 0.0f; }
}  // namespace

Tone Note(Wave wave, float hz, float at, float seconds, float gain) {
    return Tone{.wave = wave, .startHz = hz, .endHz = hz, .at = at, .seconds = seconds, .attack = 0.004f,
                .release = seconds * 0.6f, .gain = gain, .lowpassHz = Softened(wave)};
}

// Unlike Note, this does not soften squares and saws by itself; the caller chooses lowpassHz.
Tone Sweep(Wave wave, float fromHz, float toHz, float seconds, float gain, float lowpassHz) {
    return Tone{.wave = wave, .startHz = fromHz, .endHz = toHz, .seconds = seconds, .attack = 0.003f,
                .release = seconds * 0.7f, .gain = gain, .lowpassHz = lowpassHz};
}

Tone Hiss(float lowpassHz, float seconds, float gain, float at, float attack) {
    return Tone{.wave = Wave::Noise, .at = at, .seconds = seconds, .attack = attack, .release = seconds * 0.8f,
                .gain = gain, .lowpassHz = lowpassHz};
}

SoundDef Varied(SoundDef def, int takes) {
    def.variants = takes;
    return def;
}

SoundDef Sting(SoundDef def) {
    def.keyed = true;
    def.ducksMusic = true;
    return def;
}

SoundDef Unlogged(SoundDef def) {
    def.logged = false;
    return def;
}

// With hz 400 and seconds 0.1, the tone falls to 320 Hz while the hiss lasts 0.05 s at 0.8 of the
// gain.
std::vector<Tone> Knock(float hz, float seconds, float gain) {
    return {Tone{.wave = Wave::Triangle, .startHz = hz, .endHz = hz * 0.8f, .seconds = seconds, .attack = 0.001f,
                 .release = seconds * 0.9f, .gain = gain},
            Hiss(4500, seconds * 0.5f, gain * 0.8f, 0.0f, 0.001f)};
}

// Start offsets are kept as they are, so the two parts sound over each other, not one after the
// other.
std::vector<Tone> Joined(std::vector<Tone> a, const std::vector<Tone>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
