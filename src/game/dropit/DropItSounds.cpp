/*
 * Describes each sound as a list of layered recipes, collects them and hands them over in one
 * batch. The names are the link to the rest of the game: Dragger plays "pull" and "whoosh",
 * FruitController plays "fruit-break", and FruitCatcher asks CatchSound for its own. Renaming one
 * here means changing it there too.
 */
#include "game/dropit/DropItSounds.h"

#include "game/audio/SoundRecipes.h"
#include "game/audio/SoundTable.h"

#include <array>
#include <utility>
#include <vector>

void RegisterDropItSounds() {
    std::vector<SoundDef> t;
    t.push_back({"pull", {Sweep(Wave::Triangle, 200, 420, 0.25f, 0.5f, 1500)}, 0.42f, 1});
    t.push_back({"whoosh", {Hiss(1800, 0.3f, 0.8f, 0.0f, 0.1f)}, 0.42f, 2});
    t.push_back(Varied({"catch-apple", {Note(Wave::Sine, 880, 0, 0.12f), Sweep(Wave::Sine, 300, 200, 0.06f, 0.6f)}, 0.42f, 4}, 2));
    t.push_back(Varied({"catch-pineapple",
                        {Note(Wave::Triangle, 660, 0, 0.14f), Hiss(4000, 0.05f, 0.4f), Note(Wave::Sine, 990, 0.05f, 0.1f, 0.5f)},
                        0.42f, 4},
                       2));
    // Joined makes one list of the sweep, the note and whatever Knock returns, since a sound takes
    // a single list of layers.
    t.push_back(Varied({"catch-watermelon", Joined({Sweep(Wave::Sine, 160, 90, 0.2f), Note(Wave::Sine, 440, 0, 0.15f, 0.4f)},
                                                   Knock(380, 0.08f, 0.5f)),
                        0.48f, 4},
                       2));
    t.push_back(Varied({"fruit-break",
                        {Hiss(2500, 0.25f, 0.8f), Sweep(Wave::Sine, 140, 60, 0.15f, 0.5f),
                         Sweep(Wave::Triangle, 420, 260, 0.09f, 0.5f), Hiss(6000, 0.04f, 0.4f)},
                        0.42f, 4},
                       3));
    RegisterSounds(std::move(t));
}

std::string_view CatchSound(int fruitKind) {
    // The position is the fruit kind, so a new kind needs its sound at the matching index. The
    // views point to string literals, so the returned name stays valid.
    static constexpr std::array<std::string_view, 3> sounds = {"catch-apple", "catch-pineapple", "catch-watermelon"};
    // Kind 1 gives "catch-pineapple", while -1 or 3 falls back to "catch-apple". The size is cast
    // to int so that a negative kind is compared as signed.
    return fruitKind >= 0 && fruitKind < static_cast<int>(sounds.size()) ? sounds[static_cast<size_t>(fruitKind)]
                                                                          : sounds[0];
}
