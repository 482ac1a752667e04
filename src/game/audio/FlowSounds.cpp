/*
 * Builds the shared flow sounds as rows of timed tones and registers them in one batch;
 * PraiseSound then picks one of three of those rows by name, so its strings must match the names
 * registered here. Each note carries its own start offset in seconds: equal offsets sound as a
 * chord, staggered ones as a melody.
 */
#include "game/audio/FlowSounds.h"

#include "game/audio/SoundRecipes.h"
#include "game/audio/SoundTable.h"

#include <utility>
#include <vector>

void RegisterFlowSounds() {
    std::vector<SoundDef> t;
    t.push_back({"button", {Sweep(Wave::Sine, 1400, 900, 0.05f, 0.6f)}, 0.8f, 2});
    t.push_back({"start", {Note(Wave::Triangle, C5, 0, 0.12f), Note(Wave::Triangle, G5, 0.1f, 0.2f)}, 0.7f, 1});
    // The stings are written in C and played in the key of the scene's tune: up the major chord
    // to a held tonic over its fifth for a win, down to the fourth and a sighing tonic for a loss.
    constexpr float G4 = 392.0f, C4 = 261.63f;
    // The run-up notes last 0.14 s and start 0.13 s apart, so each overlaps the next by 0.01 s and
    // no gap is heard. At 0.39 s C6, C5, G4 and C4 start together as the held chord, with C4
    // lasting 0.1 s longer than the rest.
    t.push_back(Sting({"win",
                       {Note(Wave::Square, C5, 0, 0.14f, 0.45f), Note(Wave::Square, E5, 0.13f, 0.14f, 0.45f),
                        Note(Wave::Square, G5, 0.26f, 0.14f, 0.45f), Note(Wave::Square, C6, 0.39f, 0.7f, 0.45f),
                        Note(Wave::Triangle, C5, 0.39f, 0.7f, 0.5f), Note(Wave::Triangle, G4, 0.39f, 0.7f, 0.4f),
                        Note(Wave::Triangle, C4, 0.39f, 0.8f, 0.5f)},
                       0.6f, 1}));
    // The sigh slides from C4 * 1.06, about 277 Hz or a semitone above, down to C4 over 0.7 s. The
    // sine an octave below starts with it at 0.4 s.
    t.push_back(Sting({"lose",
                       {Note(Wave::Triangle, G4, 0, 0.22f, 0.6f), Note(Wave::Triangle, F4, 0.2f, 0.22f, 0.6f),
                        Tone{.wave = Wave::Triangle, .startHz = C4 * 1.06f, .endHz = C4, .at = 0.4f, .seconds = 0.7f,
                             .attack = 0.01f, .release = 0.45f, .gain = 0.8f, .vibratoHz = 5.0f, .vibratoDepth = 0.015f},
                        Note(Wave::Sine, C4 / 2, 0.4f, 0.7f, 0.4f)},
                       0.6f, 1}));
    // The second tone is 1.5 times the first, 2850 to 1900 Hz, a fifth above it.
    t.push_back(Varied({"coin-tick", {Note(Wave::Square, 1900, 0, 0.04f, 0.3f), Note(Wave::Sine, 2850, 0.0f, 0.05f, 0.3f)},
                        0.35f, 2},
                       2));
    t.push_back({"stage", {Note(Wave::Sine, E5, 0, 0.1f), Note(Wave::Sine, G5, 0.07f, 0.2f)}, 0.6f, 2});
    t.push_back({"praise-good", {Note(Wave::Triangle, G5, 0, 0.18f)}, 0.6f, 1});
    t.push_back({"praise-perfect", {Note(Wave::Triangle, E5, 0, 0.1f), Note(Wave::Triangle, C6, 0.08f, 0.22f)}, 0.6f, 1});
    t.push_back({"praise-insane",
                 {Note(Wave::Square, C5, 0, 0.07f, 0.5f), Note(Wave::Square, G5, 0.06f, 0.07f, 0.5f),
                  Note(Wave::Square, C6, 0.12f, 0.25f, 0.5f),
                  Tone{.wave = Wave::Sine, .startHz = 1500, .endHz = 3000, .at = 0.12f, .seconds = 0.25f,
                       .release = 0.2f, .gain = 0.3f, .vibratoHz = 18.0f, .vibratoDepth = 0.05f}},
                 0.6f, 1});
    RegisterSounds(std::move(t));
}

// Type 1 and any unknown value share the default, so the result is always the name of a registered
// row. The views point at string literals and stay valid.
std::string_view PraiseSound(int stimulType) {
    switch (stimulType) {
        case 2: return "praise-perfect";
        case 3: return "praise-insane";
        default: return "praise-good";
    }
}
