#pragma once

#include "engine/audio/Tune.h"

#include <string>
#include <vector>

// The game's own music: one short loop for the menu and one per game, written here as notes and
// played through FluidSynth. Quiet on purpose (channel volumes well below full): the effects
// carry the game, the music sits under them.
const std::vector<Tune>& GameTunes();

// The tune of a scene by its name; empty for a scene without music.
std::string TuneOfScene(const std::string& sceneName);
