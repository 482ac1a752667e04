#include "game/audio/MenuTune.h"

#include "game/audio/TuneWriting.h"
#include "game/audio/Tunes.h"

#include <utility>

void RegisterMenuTune() {
    // The menu: an easy-going marimba over a plucked bass, C - Am - F - G.
    Tune tune{"menu", 100.0f, 16,
              {{0, Marimba, 70,
                Line({{72, 1}, {76, 1}, {79, 1}, {76, 1}, {69, 1}, {72, 1}, {76, 2}, {65, 1}, {69, 1}, {72, 1},
                      {77, 1}, {74, 1}, {71, 1}, {67, 2}})},
               {1, AcousticBass, 70, Bass({48, 45, 41, 43})},
               {Drums, 0, 45, Beat(4, {Kick, 0, Shaker, 0, Kick, Shaker, Shaker, 0})}}};
    tune.key = 0;
    // The menu has the stage to itself.
    tune.level = 0.95f;
    RegisterTune("Menu", std::move(tune));
}
