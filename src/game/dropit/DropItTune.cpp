#include "game/dropit/DropItTune.h"

#include "game/audio/TuneWriting.h"
#include "game/audio/Tunes.h"

#include <utility>

void RegisterDropItTune() {
    // Fruit throwing: a bright xylophone skip in D, D - G - A - D.
    Tune tune{"dropit", 120.0f, 16,
              {{0, Xylophone, 60,
                Line({{74, 0.5f}, {78, 0.5f}, {81, 1}, {78, 0.5f}, {74, 0.5f}, {79, 1}, {83, 0.5f}, {81, 0.5f},
                      {79, 1}, {76, 1}, {73, 0.5f}, {76, 0.5f}, {81, 1}, {79, 0.5f}, {78, 0.5f}, {76, 1}, {74, 2},
                      {0, 2}})},
               {1, NylonGuitar, 60, Bass({50, 43, 45, 50})},
               {Drums, 0, 40, Beat(4, {Kick, Shaker, Shaker, Shaker, Snare, Shaker, Shaker, Shaker})}}};
    // In D: the stings a tone over C.
    tune.key = 2;
    // A little over the other games' too, under its dense patter of throws and catches.
    tune.level = GameLevel + 0.06f;
    RegisterTune("DropIt", std::move(tune));
}
