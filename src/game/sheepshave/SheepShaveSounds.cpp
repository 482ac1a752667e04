/*
 * Describes three synthesised sounds, a buzz, a pop and a bleat, as recipes of tones, sweeps and
 * noise, and moves the whole table into the sound registry in one call.
 */
#include "game/sheepshave/SheepShaveSounds.h"

#include "game/audio/SoundRecipes.h"
#include "game/audio/SoundTable.h"

#include <utility>
#include <vector>

void RegisterSheepShaveSounds() {
    std::vector<SoundDef> t;
    // Equal start and end pitch and no attack or release keep the buzz even from end to end,
    // without a fade.
    t.push_back({"shear-buzz",
                 {Tone{.wave = Wave::Saw, .startHz = 120, .endHz = 120, .seconds = 0.5f, .attack = 0.0f,
                       .release = 0.0f, .gain = 0.5f, .lowpassHz = 1800, .vibratoHz = 30.0f, .vibratoDepth = 0.01f,
                       .noise = 0.15f}},
                 0.26f, 1, true});
    t.push_back(Varied({"tuft-pop", {Sweep(Wave::Sine, 700, 350, 0.05f, 0.7f), Hiss(3000, 0.03f, 0.3f)}, 0.47f, 4}, 3));
    t.push_back({"bleat",
                 {Tone{.wave = Wave::Saw, .startHz = 420, .endHz = 380, .seconds = 0.6f, .attack = 0.03f,
                       .release = 0.25f, .gain = 0.6f, .lowpassHz = 1400, .vibratoHz = 7.0f, .vibratoDepth = 0.06f}},
                 0.8f, 1});
    RegisterSounds(std::move(t));
}
