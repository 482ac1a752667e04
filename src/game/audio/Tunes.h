#pragma once

#include "core/registry/Registry.h"
#include "engine/audio/Tune.h"

#include <string>
#include <vector>

// The game's own music: one short loop for the menu and one per game, written as notes and
// played through FluidSynth. Quiet on purpose (channel volumes well below full): the effects
// carry the game, the music sits under them. The shared flow registers the menu's, each game
// its own, from their content registration.
const std::vector<Tune>& GameTunes();

// The tune of a scene by its name; empty for a scene without music.
std::string TuneOfScene(const std::string& sceneName);

// `tune` plays under the scene `sceneName`; it joins GameTunes() after the tunes before it. A
// tune or a scene registered again takes its old place.
void RegisterTune(const std::string& sceneName, Tune tune);

// The tunes as they are now come back when the returned scope ends.
[[nodiscard]] RegistryScope KeepTunes();
