#include "game/woodcut/WoodCutTune.h"

#include "game/audio/TuneWriting.h"
#include "game/audio/Tunes.h"

#include <utility>

void RegisterWoodCutTune() {
    // Wood cutting: a banjo hoedown, G - C - D - G, with a woodblock knock.
    Tune tune{"woodcut", 126.0f, 16,
              {{0, Banjo, 65,
                Line({{67, 0.5f}, {71, 0.5f}, {74, 0.5f}, {71, 0.5f}, {67, 1}, {0, 1}, {72, 0.5f}, {76, 0.5f},
                      {79, 0.5f}, {76, 0.5f}, {72, 1}, {0, 1}, {74, 0.5f}, {78, 0.5f}, {81, 0.5f}, {78, 0.5f},
                      {74, 1}, {0, 1}, {79, 1}, {74, 1}, {71, 1}, {67, 1}})},
               {1, AcousticBass, 70, Bass({43, 48, 50, 43})},
               {Drums, 0, 45, Beat(4, {Kick, 0, Woodblock, 0, Kick, Kick, Woodblock, 0})}}};
    // In G: the stings a fourth under C.
    tune.key = -5;
    // A little over the other games': its player waits on the bar between strikes, the tune alone.
    tune.level = GameLevel + 0.08f;
    RegisterTune("WoodCut", std::move(tune));
}
