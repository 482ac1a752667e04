#include "game/growit/GrowItTune.h"

#include "game/audio/TuneWriting.h"
#include "game/audio/Tunes.h"

#include <utility>

void RegisterGrowItTune() {
    // Vegetable growing: a calm flute and kalimba in C, F - C - G - C.
    Tune tune{"growit", 92.0f, 16,
              {{0, Flute, 55,
                Line({{77, 2}, {76, 1}, {72, 1}, {76, 2}, {79, 2}, {74, 2}, {71, 1}, {74, 1}, {72, 4}})},
               {2, Kalimba, 60,
                Line({{65, 0.5f}, {69, 0.5f}, {72, 0.5f}, {69, 0.5f}, {65, 0.5f}, {69, 0.5f}, {72, 0.5f},
                      {69, 0.5f}, {60, 0.5f}, {64, 0.5f}, {67, 0.5f}, {64, 0.5f}, {60, 0.5f}, {64, 0.5f},
                      {67, 0.5f}, {64, 0.5f}, {67, 0.5f}, {71, 0.5f}, {74, 0.5f}, {71, 0.5f}, {67, 0.5f},
                      {71, 0.5f}, {74, 0.5f}, {71, 0.5f}, {60, 0.5f}, {64, 0.5f}, {67, 0.5f}, {72, 0.5f},
                      {67, 1}, {0, 1}},
                     60)},
               {Drums, 0, 30, Beat(4, {Kick, 0, Shaker, 0, 0, 0, Shaker, 0})}}};
    // In C, as the stings are written.
    tune.key = 0;
    tune.level = GameLevel;
    RegisterTune("GrowIt", std::move(tune));
}
