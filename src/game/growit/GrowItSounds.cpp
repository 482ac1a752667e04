#include "game/growit/GrowItSounds.h"

#include "game/audio/SoundRecipes.h"
#include "game/audio/SoundTable.h"

#include <utility>
#include <vector>

void RegisterGrowItSounds() {
    std::vector<SoundDef> t;
    t.push_back(Varied({"pick-up", {Sweep(Wave::Sine, 400, 800, 0.08f, 0.6f)}, 0.45f, 2}, 2));
    t.push_back(Varied({"drop", {Sweep(Wave::Sine, 500, 200, 0.1f, 0.6f), Hiss(1500, 0.05f, 0.3f)}, 0.45f, 2}, 2));
    // Water from the can: several layers of filtered noise, each swelling at its own slow rate,
    // over five seconds, so the ear finds no pattern in it.
    t.push_back({"pour",
                 {Tone{.wave = Wave::Noise, .seconds = 5.0f, .attack = 0.0f, .release = 0.0f, .gain = 0.5f,
                       .lowpassHz = 900, .tremoloHz = 0.6f, .tremoloDepth = 0.35f},
                  Tone{.wave = Wave::Noise, .seconds = 5.0f, .attack = 0.0f, .release = 0.0f, .gain = 0.25f,
                       .lowpassHz = 2600, .tremoloHz = 3.4f, .tremoloDepth = 0.7f},
                  Tone{.wave = Wave::Noise, .seconds = 5.0f, .attack = 0.0f, .release = 0.0f, .gain = 0.2f,
                       .lowpassHz = 400, .tremoloHz = 1.4f, .tremoloDepth = 0.5f}},
                 0.12f, 1, true});
    t.push_back({"basket-right", {Note(Wave::Triangle, E5, 0, 0.09f), Note(Wave::Triangle, A4 * 2, 0.07f, 0.18f)}, 0.68f, 4});
    t.push_back({"basket-wrong", {Sweep(Wave::Square, 220, 110, 0.18f, 0.5f, 1200), Hiss(800, 0.08f, 0.4f)}, 0.7f, 4});
    RegisterSounds(std::move(t));
}
