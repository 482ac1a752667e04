#include "game/woodcut/WoodCutSounds.h"

#include "game/audio/SoundRecipes.h"
#include "game/audio/SoundTable.h"

#include <utility>
#include <vector>

void RegisterWoodCutSounds() {
    std::vector<SoundDef> t;
    // Impacts keep their low thump for headphones and carry a knock above it for small speakers.
    t.push_back(Varied({"chop", Joined({Sweep(Wave::Sine, 180, 70, 0.12f, 0.7f), Hiss(2500, 0.06f, 0.6f)}, Knock(520, 0.07f, 0.9f)),
                        0.7f, 4},
                       3));
    t.push_back({"tree-fall",
                 {Hiss(600, 0.6f, 0.5f, 0.0f, 0.2f), Hiss(3500, 0.5f, 0.35f, 0.05f, 0.15f),
                  Tone{.wave = Wave::Saw, .startHz = 170, .endHz = 120, .seconds = 0.5f, .attack = 0.1f, .release = 0.2f,
                       .gain = 0.25f, .lowpassHz = 1500, .vibratoHz = 11.0f, .vibratoDepth = 0.04f},
                  Tone{.wave = Wave::Sine, .startHz = 80, .endHz = 35, .at = 0.55f, .seconds = 0.35f, .release = 0.3f, .gain = 0.8f},
                  Tone{.wave = Wave::Triangle, .startHz = 330, .endHz = 240, .at = 0.55f, .seconds = 0.25f, .attack = 0.001f,
                       .release = 0.22f, .gain = 0.7f},
                  Hiss(3000, 0.2f, 0.6f, 0.55f, 0.001f)},
                 0.7f, 1});
    t.push_back(Varied({"disk-cut", {Sweep(Wave::Saw, 900, 500, 0.15f, 0.4f, 3000), Hiss(5000, 0.12f, 0.4f)}, 0.6f, 4}, 2));
    // The blade through the air, on every tap that swings.
    t.push_back(Unlogged(Varied({"swing", {Hiss(2400, 0.16f, 0.6f, 0.0f, 0.08f), Hiss(900, 0.16f, 0.5f, 0.0f, 0.08f)}, 0.42f, 2}, 3)));
    // The blade meeting the log in the disk phase, whether or not it meets the mark.
    t.push_back(Unlogged(Varied({"strike", Joined({Sweep(Wave::Sine, 160, 90, 0.08f, 0.5f)}, Knock(700, 0.06f, 0.8f)), 0.55f, 4}, 3)));
    t.push_back({"miss",
                 {Tone{.wave = Wave::Sine, .startHz = 300, .endHz = 150, .seconds = 0.35f, .attack = 0.01f,
                       .release = 0.2f, .gain = 0.8f, .vibratoHz = 9.0f, .vibratoDepth = 0.08f}},
                 0.8f, 2});
    t.push_back({"upgrade",
                 {Note(Wave::Triangle, C5, 0, 0.08f), Note(Wave::Triangle, E5, 0.06f, 0.08f),
                  Note(Wave::Triangle, G5, 0.12f, 0.08f), Note(Wave::Sine, C6, 0.18f, 0.25f)},
                 0.7f, 2});
    RegisterSounds(std::move(t));
}
