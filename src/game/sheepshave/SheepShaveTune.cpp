#include "game/sheepshave/SheepShaveTune.h"

#include "game/audio/TuneWriting.h"
#include "game/audio/Tunes.h"

#include <utility>

void RegisterSheepShaveTune() {
    // Sheep shearing: an accordion waltz-like bounce in F, F - Bb - C - F.
    Tune tune{"sheepshave", 112.0f, 16,
              {{0, Accordion, 55,
                Line({{77, 1.5f}, {76, 0.5f}, {74, 1}, {72, 1}, {70, 1.5f}, {74, 0.5f}, {77, 2}, {72, 1.5f},
                      {74, 0.5f}, {76, 1}, {79, 1}, {77, 3}, {0, 1}})},
               {1, Pizzicato, 70, Bass({41, 46, 48, 41})},
               {Drums, 0, 40, Beat(4, {Kick, HiHat, Snare, HiHat, Kick, HiHat, Snare, HiHat})}}};
    // In F: the stings a fourth over C.
    tune.key = 5;
    tune.level = GameLevel;
    RegisterTune("SheepShave", std::move(tune));
}
